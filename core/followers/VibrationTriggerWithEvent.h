#pragma once
// Haptics for scene and animation events to bind to, through the vibration
// manager (so the player's switch and the lock apply).
#include "platform/engine/Component.h"
#include "platform/sdk/haptics/HapticTypes.h"

namespace MiniGameSystem::Utilities {

class VibrationTriggerWithEvent : public engine::Component {
 public:
  VibrationTriggerWithEvent() : Component(NoUpdates{}) {}

  void TriggerVibration(engine::sdk::HapticTypes hapticType);
  // A strong tap on the way up, a soft one on the way down.
  void TriggerTransientHapticUp(float intensity);
  void TriggerTransientHapticDown(float intensity);
  // Plays nothing by itself; the updates that follow carry the haptic.
  void TriggerContinuousHaptic(float sharpness);
  void UpdateContinuousHaptic(float sharpness);
  void StopContinuousHaptic();
};

}  // namespace MiniGameSystem::Utilities
