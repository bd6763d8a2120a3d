/*
 * Receives animation events, turns the argument into a sound key and passes it to SoundManager's
 * static PlayOneShot.
 */
#include "core/feedback/TriggerSoundWithAnimatorEvent.h"

#include <optional>

#include "core/feedback/SoundManager.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::Utilities {

using GameData::SoundTypes;

void TriggerSoundWithAnimatorEvent::TriggerSound(SoundTypes soundTypes) {
  Managers::SoundManager::PlayOneShot(soundTypes, 1, true, false, 1);
}

// Returns false only for another function's event; a bad argument still counts as handled. A
// number takes precedence, with no fallback to the string: 14 plays Slice, while 22 is undefined
// and just logs.
bool TriggerSoundWithAnimatorEvent::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) {
  if (function != "TriggerSound") return false;
  std::optional<SoundTypes> sound;
  if (arg.intParameter) {
    const auto value = static_cast<SoundTypes>(*arg.intParameter);
    if (GameData::EnumInfo<SoundTypes>::Table().IsDefined(value)) sound = value;
  } else if (arg.stringParameter) {
    sound = GameData::TryParse<SoundTypes>(*arg.stringParameter);
  }
  if (!sound) {
    engine::Debug::LogWarningFormat("TriggerSoundWithAnimatorEvent on '{}': the event names no sound", name());
    return true;
  }
  TriggerSound(*sound);
  return true;
}

}  // namespace MiniGameSystem::Utilities
