#pragma once
// How a money gain or loss is shown on the game panel; every score event carries
// an amount and a list of these (an empty list shows none).
#include <vector>

#include "core/config/EnumInfo.h"

namespace MiniGameSystem::GameData {

enum class FeedbackType : int {
  None = 0,
  TextFeedback = 1,
  ImageParticleFeedback = 2,
  EmojiFeedback = 3,
  ParticleFeedback = 4,
};

using FeedbackTypes = std::vector<FeedbackType>;

template <>
struct EnumInfo<FeedbackType> {
  static const engine::EnumTable<FeedbackType>& Table();
  static constexpr std::string_view FullName = "MiniGameSystem.GameData.FeedbackType";
};

}  // namespace MiniGameSystem::GameData
