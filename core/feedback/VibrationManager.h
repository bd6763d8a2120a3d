#pragma once
// The static facade every screen and mini-game asks for haptic feedback. On top of
// the haptics package it adds the player's vibration switch, one priority lock that
// drops a request while one of the same or a higher level is fresh (0.2 s of
// unscaled time), and a repeating "trigger" vibration.
#include <functional>
#include <vector>

#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/haptics/HapticTypes.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace MiniGameSystem::Managers {

class VibrationManager {
  struct StaticState {
    int _androidVibrating = Idle;
    Utilities::TweenWrapper _androidDelayWrapper;
    Utilities::TweenWrapper _triggerWrapper;
    // Owns the lock tweens when there is no AssetsManager (tests, or before the main scene).
    engine::Weak<engine::GameObject> fallbackOwner;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  using HapticTypes = engine::sdk::HapticTypes;

  // Lock levels; a request is dropped while the lock holds its level or above.
  static constexpr int Idle = -1;
  static constexpr int PlainLevel = 1;
  static constexpr int TypedLevel = 2;
  static constexpr int TransientLevel = 3;
  static constexpr int TriggerLevel = 6;
  static constexpr float LockSeconds = 0.2f;

  VibrationManager() = delete;

  // Runs the haptics package's set-up now, and stops all haptics whenever an
  // interstitial or rewarded ad is about to show.
  static void Initialize();
  static bool IsVibrateEnabled();

  static void Vibrate();
  static void Vibrate(HapticTypes hapticType);
  static void TransientVibration(float intensity, float sharpness);
  // Repeats the haptic `vibrateAmountForSecond` times a second for `seconds`,
  // plus one when the lock ends. A rate of 0 or less is dropped with a warning.
  static void TriggerVibration(HapticTypes hapticType, float seconds, float vibrateAmountForSecond,
                               bool ignoreTimeScale);
  // Takes each haptic from the list, at random or in turn; an empty list is dropped with a warning.
  static void TriggerVibration(const std::vector<HapticTypes>& hapticTypes, float seconds, bool isRandom,
                               float vibrateAmountForSecond, bool ignoreTimeScale);

  // Starts no haptic: callers follow it with updates and end it with a stop.
  static void ContinuousHaptic(float intensity, float sharpness, float duration, engine::Component* mono = nullptr,
                               bool threaded = false);
  // Not subject to the vibration switch; the duration is not passed on.
  static void UpdateContinuousHaptic(float intensity, float sharpness, float duration = 0, bool threaded = false);
  static void StopContinuousHaptic();
  // Neither releases the lock nor stops a trigger's repeat.
  static void StopAllHaptics();
  // Ends the lock at once; a running trigger plays its last haptic. Ignores the switch.
  static void ReleaseVibration();
  // Never called in play: keeps the platform's vibration permission declared.
  static void ManifestAdder();

  // The level the lock holds, Idle when free.
  static int LockLevel() { return statics->_androidVibrating; }

 private:
  static bool TryLock(int level);
  static void StartTrigger(std::function<HapticTypes()> next, float seconds, float vibrateAmountForSecond,
                           bool ignoreTimeScale);
  static engine::GameObject& TweenOwner();
};

}  // namespace MiniGameSystem::Managers
