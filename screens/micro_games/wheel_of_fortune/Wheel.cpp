/*
 * Shows and hides a wheel by scaling it and spins it to a result drawn before it starts to move.
 * The draw fixes both the final angle and the winning slice, so the angle is never read back to
 * find the winner. When the spin ends the slice presents itself, and its callback frees the wheel
 * for another spin and raises OnTurnComplete. A rewarded wheel replaces the random draw with its
 * main slice while the item is still to be won.
 */
#include "screens/micro_games/wheel_of_fortune/Wheel.h"

#include <cmath>
#include <utility>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

using Utilities::TweenWrapper;

void Wheel::Initialize(std::function<void()> action) {
  // Deactivate and StartDeactivated leave the object inactive, so it is switched on before it
  // grows.
  gameObject().SetActive(true);
  // Stops a shrink still in progress, whose completion would switch the wheel off again.
  _scaleTween.Cancel(false);
  _scaleTween = TweenWrapper(engine::Tween::Scale(gameObject(), engine::Vector3(1.0f), _timing.grow)
                                 .SetIgnoreTimeScale(true)
                                 .SetOnComplete([action = std::move(action)] {
                                   if (action) action();
                                 }),
                             &gameObject());
}

void Wheel::Deactivate(std::function<void()> action) {
  _scaleTween.Cancel(false);
  engine::Weak<Wheel> self(this);
  _scaleTween = TweenWrapper(engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), _timing.grow)
                                 .SetIgnoreTimeScale(true)
                                 .SetOnComplete([self, action = std::move(action)] {
                                   if (Wheel* wheel = self.Get()) wheel->gameObject().SetActive(false);
                                   // Runs after the wheel is switched off, and also when the wheel
                                   // itself no longer exists, so the caller's next step is not
                                   // lost.
                                   if (action) action();
                                 }),
                             &gameObject());
}

void Wheel::StartDeactivated() {
  _scaleTween.Cancel(false);
  engine::Weak<Wheel> self(this);
  _scaleTween = TweenWrapper(engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), _timing.hideAtStart)
                                 .SetIgnoreTimeScale(true)
                                 .SetOnComplete([self] {
                                   if (Wheel* wheel = self.Get()) wheel->gameObject().SetActive(false);
                                 }),
                             &gameObject());
}

// The flag tells listeners whether the turn was made by a rewarded wheel.
void Wheel::CallRotateComplete() { OnTurnComplete.Raise(dynamic_cast<RewardedWheel*>(this) != nullptr); }

void Wheel::RotateWheel() {
  // Stays set through the presentation of the slice, not just the spin, so presses until then are
  // ignored.
  if (rotateStarted) return;
  const int r = engine::Random::Shared().Range(0, SliceCount);
  const auto index = static_cast<std::size_t>(SliceIndexOfDraw(r));
  // A draw without a slice in the list still spins; Spin then completes without a presentation.
  Spin(r, index < Slices.size() ? Slices[index].Get() : nullptr);
}

// Expects r as a number of 60 degree steps and won as the slice at that place; nothing here checks
// that they match. It has no guard against a running spin, so callers test rotateStarted first.
void Wheel::Spin(int r, Slice* won) {
  engine::Random& random = engine::Random::Shared();
  const int turns = random.Range(_timing.minTurns, _timing.maxTurns + 1);
  rotateStarted = true;
  _selectedSlice = won;
  _lastRotZ = 330.0f;
  _rotateTween.Cancel(false);
  engine::GameObject* wheelObject = WheelObject.Get();
  if (!wheelObject) wheelObject = &gameObject();
  const float j = random.Range(-_timing.jitter, _timing.jitter);
  // With j = 5, 4 turns and r = 2 the wheel turns back by 5 + 1440 + 120 = 1565 degrees from the
  // resting angle. Whole turns do not change where it stops, and the jitter varies the spot within
  // the slice. The falling angle is what OnRotateUpdate counts on.
  const float target = _timing.restingAngle - (j + 360.0f * static_cast<float>(turns) + 60.0f * static_cast<float>(r));
  engine::Weak<Wheel> self(this);
  _rotateTween = TweenWrapper(engine::Tween::RotateZ(*wheelObject, target, _timing.spin)
                                  .SetEase(engine::EaseType::OutExpo)
                                  .SetIgnoreTimeScale(true)
                                  .SetOnUpdate([self](float) {
                                    if (Wheel* wheel = self.Get()) wheel->OnRotateUpdate();
                                  })
                                  .SetOnComplete([self] {
                                    Wheel* wheel = self.Get();
                                    if (!wheel) return;
                                    if (engine::GameObject* particles = wheel->Particles.Get())
                                      particles->SetActive(true);
                                    Slice* slice = wheel->_selectedSlice.Get();
                                    auto done = [self] {
                                      if (Wheel* w = self.Get()) {
                                        // Cleared before the event is raised, so a listener may
                                        // start the next spin at once.
                                        w->rotateStarted = false;
                                        w->CallRotateComplete();
                                      }
                                    };
                                    if (slice)
                                      slice->OnSelected(done);
                                    else
                                      done();
                                  }),
                              wheelObject);
}

// One haptic per ten degrees turned.
void Wheel::OnRotateUpdate() {
  const engine::GameObject* wheelObject = WheelObject.Get();
  if (!wheelObject) wheelObject = &gameObject();
  float a = wheelObject->transform().eulerAngles().z;
  // The angle falls during a spin, so a larger value than the last means it passed zero. From 5 to
  // 352 becomes 5 to -8, which is 13 degrees and one haptic.
  if (a > _lastRotZ) a -= 360.0f;
  const int n = static_cast<int>((_lastRotZ - a) / _timing.degreesPerHaptic);
  for (int i = 0; i < n; ++i)
    Managers::VibrationManager::Vibrate(Managers::VibrationManager::HapticTypes::MediumImpact);
  // Smaller steps leave the mark in place and add up: from 330, a frame at 324 gives nothing and
  // one at 318 gives a haptic. The mark then moves to 318, and one at or below zero is brought
  // back into range, -8 becoming 352.
  if (_lastRotZ - a >= _timing.degreesPerHaptic) {
    _lastRotZ = a;
    if (_lastRotZ <= 0.0f) _lastRotZ += 360.0f;
  }
}

void RewardedWheel::SetRewObject(engine::GameObject& rewardedObject) {
  if (MainSlice* slice = _mainSlice.Get()) slice->SetRewObject(rewardedObject);
  // Makes the next spin end on the main slice.
  _notPickedYet = true;
}

void RewardedWheel::SetRewObject(const std::string& sprite) {
  if (MainSlice* slice = _mainSlice.Get()) slice->SetRewObject(sprite);
  _notPickedYet = true;
}

void RewardedWheel::RotateWheel() {
  // Tested here as well as in the base, because the animator would restart and Spin would be
  // entered in the middle of a turn.
  if (rotateStarted) return;
  if (engine::Animator* animator = _animator.Get()) {
    animator->SetFloat("Direction", 0.0f);
    animator->Play("Mega_Wheel_Gold_Shine", 0, 0.0f);
  }
  if (_notPickedYet) {
    // Draw 0 stops at the resting angle give or take the jitter, where the main slice is taken to
    // be; the number of turns stays random, so the spin looks like any other.
    Spin(0, _mainSlice.Get());
    return;
  }
  Wheel::RotateWheel();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
