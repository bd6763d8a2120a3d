/*
 * Each method forwards to the static vibration manager with some arguments fixed, so a bound event
 * supplies at most one value. A continuous haptic goes through start, updates and stop in that
 * order.
 */
#include "core/followers/VibrationTriggerWithEvent.h"

#include "core/feedback/VibrationManager.h"

namespace MiniGameSystem::Utilities {

using Managers::VibrationManager;

namespace {
// Shared by the start and the updates, so only the sharpness varies during a continuous haptic.
constexpr float kContinuousIntensity = 0.3f;
}  // namespace

void VibrationTriggerWithEvent::TriggerVibration(engine::sdk::HapticTypes hapticType) {
  VibrationManager::Vibrate(hapticType);
}

// Differs from the downward tap only in the second argument, 1.0 against 0.3.
void VibrationTriggerWithEvent::TriggerTransientHapticUp(float intensity) {
  VibrationManager::TransientVibration(intensity, 1.0f);
}

void VibrationTriggerWithEvent::TriggerTransientHapticDown(float intensity) {
  VibrationManager::TransientVibration(intensity, 0.3f);
}

void VibrationTriggerWithEvent::TriggerContinuousHaptic(float sharpness) {
  VibrationManager::ContinuousHaptic(kContinuousIntensity, sharpness, 0.0f, this, false);
}

void VibrationTriggerWithEvent::UpdateContinuousHaptic(float sharpness) {
  VibrationManager::UpdateContinuousHaptic(kContinuousIntensity, sharpness, 0.0f, true);
}

void VibrationTriggerWithEvent::StopContinuousHaptic() { VibrationManager::StopContinuousHaptic(); }

}  // namespace MiniGameSystem::Utilities
