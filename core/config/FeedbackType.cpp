/*
 * Supplies the value and name pairs behind ToString, TryParse and EnumType registration for
 * FeedbackType; a member needs an entry here to be named or parsed.
 */
#include "core/config/FeedbackType.h"

namespace MiniGameSystem::GameData {

const engine::EnumTable<FeedbackType>& EnumInfo<FeedbackType>::Table() {
  static const engine::EnumTable<FeedbackType> table{
      {FeedbackType::None, "None"},
      {FeedbackType::TextFeedback, "TextFeedback"},
      {FeedbackType::ImageParticleFeedback, "ImageParticleFeedback"},
      {FeedbackType::EmojiFeedback, "EmojiFeedback"},
      {FeedbackType::ParticleFeedback, "ParticleFeedback"},
  };
  return table;
}

}  // namespace MiniGameSystem::GameData
