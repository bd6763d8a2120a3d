/*
 * Drives the visible side of the wheel scene. The level manager turns the stages of the game into
 * calls on its three buttons, and a button turns such a call into an animator trigger and a change
 * of its _enabled flag. Hiding is finished by the animation: Deactivate starts it, and the
 * "Closed" event then deactivates the object. The particles are hidden by a timer of their own.
 */
#include "screens/micro_games/wheel_of_fortune/WheelParts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

// ---- 3D buttons ----

void Wheel3DButton::Trigger(const char* name) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void Wheel3DButton::Initialize() {
  // Initialize can run again for the same button, and the flag keeps the relay handler from being
  // added twice. It is set only when a relay exists, so a later call can still hook up.
  if (!_listening)
    if (auto* relay = _animEventTriggerDetector.Get()) {
      relay->AnimEventOccured.Add(this, &Wheel3DButton::OnAnimEvent);
      _listening = true;
    }
  // An earlier "Closed" event may have left the object inactive, so it is activated before the
  // trigger.
  gameObject().SetActive(true);
  _enabled = true;
  Trigger("Open");
}

void Wheel3DButton::Deactivate() {
  Trigger("Close");
  _enabled = false;
}

void Wheel3DButton::ButtonClicked() {
  // A press counts once per Initialize: the flag drops here and in Deactivate.
  if (!_enabled) return;
  _enabled = false;
  Trigger("Spin");
}

void Wheel3DButton::StartDeactivated() {
  Trigger("StartDeactivated");
  _enabled = false;
}

void Wheel3DButton::OnAnimEvent(const std::string& name) {
  if (name == "Closed") gameObject().SetActive(false);
}

void Wheel3DButton::OnDestroy() {
  if (auto* relay = _animEventTriggerDetector.Get()) relay->AnimEventOccured.Remove(this, &Wheel3DButton::OnAnimEvent);
}

// ---- particles ----

void Particles::OnEnable() {
  // Enabling again restarts the delay: shown at 0 s and again at 2 s, the object goes away at 5.5
  // s with the default 3.5. The delay ignores the time scale, so a paused game does not hold it
  // up.
  _delayTween.Cancel(false);
  engine::Weak<Particles> self(this);
  _delayTween = Utilities::TweenWrapper(engine::Tween::DelayedCall(gameObject(), _showSeconds,
                                                                   [self] {
                                                                     if (Particles* p = self.Get())
                                                                       p->gameObject().SetActive(false);
                                                                   })
                                            .SetIgnoreTimeScale(true),
                                        &gameObject());
}

// ---- level manager ----

void WheelOfFortuneLevelManager::Initialize() {
  for (Wheel* wheel : {static_cast<Wheel*>(SoftWheel.Get()), static_cast<Wheel*>(RewardedWheel.Get())})
    if (wheel) wheel->transform().SetLocalScale(engine::Vector3(0.0f));
  if (Wheel3DButton* b = RewardedButton.Get()) b->StartDeactivated();
  if (Wheel3DButton* b = TurnButton.Get()) b->Initialize();
  if (Wheel3DButton* b = NoThanksButton.Get()) b->StartDeactivated();
  if (auto* wheel = RewardedWheel.Get()) wheel->StartDeactivated();
}

// Closes the buttons of the stage that just ended. Those of the mega stage are opened by
// DoOnWheelDeactivated, after the first wheel is gone.
void WheelOfFortuneLevelManager::DoOnTurnComplete(bool rewarded) {
  if (rewarded) {
    if (Wheel3DButton* b = RewardedButton.Get()) b->Deactivate();
    if (Wheel3DButton* b = NoThanksButton.Get()) b->Deactivate();
  } else if (Wheel3DButton* b = TurnButton.Get()) {
    b->Deactivate();
  }
}

void WheelOfFortuneLevelManager::DoOnWheelDeactivated(bool rewarded) {
  if (rewarded) return;
  if (Wheel3DButton* b = RewardedButton.Get()) b->Initialize();
  if (Wheel3DButton* b = NoThanksButton.Get()) b->Initialize();
}

void WheelOfFortuneLevelManager::DoOnNoThanksClicked() {
  if (Wheel3DButton* b = RewardedButton.Get()) b->Deactivate();
  if (Wheel3DButton* b = NoThanksButton.Get()) b->Deactivate();
}

void WheelOfFortuneLevelManager::FreeSpinButton() {
  if (Wheel3DButton* b = TurnButton.Get()) b->ButtonClicked();
}

void WheelOfFortuneLevelManager::DoOnRewardedAdWatched() {
  if (Wheel3DButton* b = RewardedButton.Get()) b->ButtonClicked();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
