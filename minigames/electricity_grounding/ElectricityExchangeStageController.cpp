/*
 * Runs the charging scene, where taps raise a cap and the charge climbs towards it over time.
 * InitializeScene resets the display, starts the animations and, after a delay, subscribes to taps
 * and lets Update work. Update passes the charge to the tool, the man and the fill, then ends the
 * scene at the healed mark. _maxMotion is written by the taps and _motion by Update, so tapping
 * fast banks progress but does not speed up the climb.
 */
#include "minigames/electricity_grounding/ElectricityExchangeStageController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

void ElectricityExchangeStageController::SetFill(float value) {
  if (engine::SpriteRenderer* fill = fillUISpriteRenderer.Get()) fill->material().SetFloat(Fill, value);
}

void ElectricityExchangeStageController::InitializeScene() {
  SetFill(0.0f);
  if (engine::GameObject* display = fillUIObject.Get()) display->SetActive(true);
  if (engine::Animator* display = fillUIAnimator.Get()) display->SetTrigger("On");
  if (engine::Animator* tool = _toolAnimator.Get()) {
    tool->SetTrigger(Light1);
    tool->SetTrigger(Button);
  }
  if (engine::Animator* button = _button.Get()) button->SetTrigger("Intro");
  engine::Weak<ElectricityExchangeStageController> self(this);
  // Taps and charging begin together, so a touch during the intro does not raise the cap. The weak
  // reference covers the stage being destroyed while the delay runs.
  engine::Tween::DelayedCall(gameObject(), _tapsDelay, [self] {
    ElectricityExchangeStageController* stage = self.Get();
    if (!stage) return;
    if (GenericInputHandler* input = stage->_inputHandler.Get())
      input->OnSelect.Add(stage, &ElectricityExchangeStageController::UpdateMaxMotion);
    stage->_charging = true;
  });
  if (engine::Animator* man = _manAnimator.Get()) man->SetTrigger(Heal);
}

void ElectricityExchangeStageController::UpdateMaxMotion(engine::PointerEventData& /*data*/) {
  // Tested before the step is added, so the last accepted tap may carry the cap slightly past one.
  if (_maxMotion > 1.0f) return;
  _maxMotion += _tapStep;
  MiniGameSystem::Managers::VibrationManager::Vibrate(engine::sdk::HapticTypes::LightImpact);
  if (engine::Animator* button = buttonAnimator.Get()) button->SetTrigger("Press");
}

void ElectricityExchangeStageController::Update() {
  if (!_charging) return;
  const float next = _motion + engine::Time::deltaTime() * multiplier;
  // A step that would cross the cap is dropped, not clamped, so the charge waits just below it. At
  // the default settings one tap allows a climb to about 0.1, which takes a quarter of a second,
  // and reaching 0.95 needs ten taps, since nine only give 0.9.
  if (next <= 1.0f && next <= _maxMotion) {
    _motion = next;
    if (engine::Animator* tool = _toolAnimator.Get()) tool->SetFloat(BatteryMotion, _motion);
    if (engine::Animator* man = _manAnimator.Get()) man->SetFloat(HumanMotion, _motion);
  }
  if (_motion >= _healedAt) {
    // Cleared before the event is raised, so later updates return early and the stage completes
    // once.
    _charging = false;
    OnStageCompleted.Raise();
    if (engine::Animator* display = fillUIAnimator.Get()) display->SetTrigger("Off");
    if (engine::GameObject* display = fillUIObject.Get()) display->SetActive(false);
  }
  SetFill(_motion);
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
