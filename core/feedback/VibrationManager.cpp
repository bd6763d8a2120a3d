/*
 * Filters haptic requests through the player's switch and a priority lock before they reach the
 * haptics package. One-off requests take the lock briefly through TryLock, while StartTrigger
 * holds it for the whole length of a repeat. The level, the timer tween that frees it and the
 * repeat tween are static state shared by both paths. Continuous updates and stops go past the
 * lock. Requests do not depend on Initialize, which adds the ad hooks and early set-up.
 */
#include "core/feedback/VibrationManager.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/gamedata/GameDataManager.h"
#include "core/managers/AssetsManager.h"
#include "core/utilities/LTweenExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "services/ads/OV_AdUtility.h"

namespace MiniGameSystem::Managers {

using engine::sdk::Haptics;
using Utilities::LTweenExtension;
using Zembrio::Orvelle::OV_AdUtility;

// Chooses the object that the tweens are tied to. The fallback is held weakly, so a destroyed one
// is noticed and created again, and it is kept across scene loads so that a lock's timer does not
// vanish with the scene.
engine::GameObject& VibrationManager::TweenOwner() {
  if (AssetsManager* assets = AssetsManager::Instance()) return assets->gameObject();
  if (engine::GameObject* owner = statics->fallbackOwner.Get()) return *owner;
  engine::World& world = engine::World::Current();
  engine::GameObject& owner = world.CreateObject("VibrationManager");
  world.DontDestroyOnLoad(owner);
  statics->fallbackOwner = &owner;
  return owner;
}

void VibrationManager::Initialize() {
  (void)Haptics::Current().IsSupported();
  // Removed first so that a second initialisation does not stop twice.
  for (engine::Event<>* adStarts : {&OV_AdUtility::InterstitialStarted, &OV_AdUtility::RewardedStarted}) {
    adStarts->Remove(&StopAllHaptics);
    adStarts->Add(&StopAllHaptics);
  }
}

bool VibrationManager::IsVibrateEnabled() { return GameDataManager::IsVibrateEnabled(); }

// Takes the lock for a one-off haptic and tells whether it may play. After a typed haptic, level
// 2, a plain or typed one within 0.2 s is dropped, while a transient one, level 3, passes and
// restarts the time. A trigger at level 6 shuts out all three.
bool VibrationManager::TryLock(int level) {
  if (!IsVibrateEnabled()) return false;
  // A lock whose tween died with its owner would otherwise hold for ever.
  if (statics->_androidVibrating != Idle && !statics->_androidDelayWrapper.Descr().IsAlive())
    statics->_androidVibrating = Idle;
  if (statics->_androidVibrating >= level) return false;
  statics->_androidVibrating = level;
  // The old timer would free the new lock early: a level 2 lock taken at 0 s and replaced at 0.1 s
  // would end at 0.2 s instead of 0.3 s.
  statics->_androidDelayWrapper.Cancel(false);
  engine::GameObject& owner = TweenOwner();
  statics->_androidDelayWrapper = LTweenExtension::GetWrapped(
      engine::Tween::DelayedCall(owner, LockSeconds, [] { statics->_androidVibrating = Idle; }).SetIgnoreTimeScale(),
      owner);
  return true;
}

void VibrationManager::Vibrate() {
  if (TryLock(PlainLevel)) Haptics::Current().Vibrate();
}

void VibrationManager::Vibrate(HapticTypes hapticType) {
  if (TryLock(TypedLevel)) Haptics::Current().Play(hapticType);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
  if (TryLock(TransientLevel)) Haptics::Current().PlayTransient(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticTypes hapticType, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
  StartTrigger([hapticType] { return hapticType; }, seconds, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(const std::vector<HapticTypes>& hapticTypes, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
  // The in-turn picker takes its index modulo the list's size, which must not be zero.
  if (hapticTypes.empty()) {
    engine::Debug::LogWarning("VibrationManager: TriggerVibration without haptic types is dropped");
    return;
  }
  std::function<HapticTypes()> next;
  if (isRandom) {
    // The list is copied, because the picker is still called after this method has returned.
    next = [types = hapticTypes] {
      return types[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(types.size())))];
    };
  } else {
    // The counter lives in the closure: from three types it takes positions 0, 1, 2, 0 and so on.
    next = [types = hapticTypes, n = std::size_t{0}]() mutable { return types[n++ % types.size()]; };
  }
  StartTrigger(std::move(next), seconds, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::StartTrigger(std::function<HapticTypes()> next, float seconds, float vibrateAmountForSecond,
                                    bool ignoreTimeScale) {
  // A rate of 0 would make a repeat of endless length; a lock of no finite length never ends.
  if (!(vibrateAmountForSecond > 0) || !std::isfinite(vibrateAmountForSecond) || !std::isfinite(seconds)) {
    engine::Debug::LogWarningFormat("VibrationManager: TriggerVibration of {} s at {} per second is dropped", seconds,
                                    vibrateAmountForSecond);
    return;
  }
  // The same gate as in TryLock, but this lock lasts `seconds` rather than LockSeconds.
  if (!IsVibrateEnabled()) return;
  if (statics->_androidVibrating != Idle && !statics->_androidDelayWrapper.Descr().IsAlive())
    statics->_androidVibrating = Idle;
  if (statics->_androidVibrating >= TriggerLevel) return;
  statics->_androidVibrating = TriggerLevel;
  statics->_androidDelayWrapper.Cancel(false);

  engine::GameObject& owner = TweenOwner();
  // Counts unscaled time even when the repeat follows the time scale. The callback reads
  // _triggerWrapper when it runs, so it ends the repeat created below.
  statics->_androidDelayWrapper =
      LTweenExtension::GetWrapped(engine::Tween::DelayedCall(owner, seconds,
                                                             [] {
                                                               statics->_androidVibrating = Idle;
                                                               statics->_triggerWrapper.Cancel(true);
                                                             })
                                      .SetIgnoreTimeScale(),
                                  owner);

  // A repeat left from an earlier trigger ends without its last haptic.
  statics->_triggerWrapper.Cancel(false);
  // Shared by the start, every loop and the last haptic at the lock's end.
  auto source = std::make_shared<std::function<HapticTypes()>>(std::move(next));
  // The three callbacks below hold copies of this lambda. Through the shared pointer they advance
  // one counter; copies of the function itself would each start the list over.
  auto play = [source] { Haptics::Current().Play((*source)()); };
  // At a rate of 4 one loop lasts 0.25 s. A loop count of -1 has no end of its own, so the last
  // haptic comes from Cancel(true), at the lock's end or in ReleaseVibration.
  statics->_triggerWrapper =
      LTweenExtension::GetWrapped(engine::Tween::Value(owner, 0.0f, 1.0f, 1.0f / vibrateAmountForSecond)
                                      .SetLoopClamp(-1)
                                      .SetIgnoreTimeScale(ignoreTimeScale)
                                      .SetOnStart(play)
                                      .SetOnLoop(play)
                                      .SetOnComplete(play),
                                  owner);
}

void VibrationManager::ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*duration*/,
                                        engine::Component* /*mono*/, bool /*threaded*/) {
  // Reads the switch as the game does; what plays is up to the updates that follow.
  (void)IsVibrateEnabled();
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness, float /*duration*/, bool threaded) {
  Haptics::Current().UpdateContinuous(intensity, sharpness, {.threaded = threaded});
}

void VibrationManager::StopContinuousHaptic() {
  if (IsVibrateEnabled()) StopAllHaptics();
}

void VibrationManager::StopAllHaptics() {
  if (IsVibrateEnabled()) Haptics::Current().StopAll(false);
}

// The timer is cancelled without its callback, so the level is set to Idle by hand. StopAll comes
// last and so also reaches the haptic that the ended trigger has just played.
void VibrationManager::ReleaseVibration() {
  statics->_androidDelayWrapper.Cancel(false);
  statics->_androidVibrating = Idle;
  statics->_triggerWrapper.Cancel(true);
  Haptics::Current().StopAll(false);
}

// Goes directly to the package, past both the switch and the lock.
void VibrationManager::ManifestAdder() { Haptics::Current().Vibrate(); }

}  // namespace MiniGameSystem::Managers
