/*
 * Fills a bar by tapping while it drains by itself. Taps raise _targetFillValue, Update lowers it
 * and eases _fillValue towards it, and SetFillValue shows the result on both the bar and the
 * gloves. Crossing completeAbove stops the draining and raises FinishAction, which the glove stage
 * waits for.
 */
#include "minigames/hand_cleaning/HandCleaning_TapTap.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/hand_cleaning/HandCleaningChain.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::HandCleaning {

using MiniGameSystem::Managers::VibrationManager;

void HandCleaning_TapTap::SetFillValue(float value) {
  _fillValue = value;
  // The material gets the empty part: a fill of 0.25 is sent as 0.75.
  if (engine::SpriteRenderer* fill = _fillImage.Get()) fill->material().SetFloat("_Fill", 1.0f - value);
  if (engine::Animator* gloves = _controlledAnim.Get()) gloves->SetFloat("MotionTime", value);
}

void HandCleaning_TapTap::InitBar() {
  if (engine::Animator* gloves = _controlledAnim.Get()) gloves->SetTrigger("WindUp");
  SetFillValue(0);
  _targetFillValue = 0;
  _barStarted = true;
  if (HandCleaning_JoystickInput* input = _input.Get()) input->OnSelected.Add(this, &HandCleaning_TapTap::Tap);
}

void HandCleaning_TapTap::Tap() {
  if (_barCompleted) return;
  // Strength follows the shown fill, so an empty bar gives 0.2 and a nearly full one at most 0.8.
  VibrationManager::TransientVibration(engine::Clamp(_fillValue, 0.2f, 0.8f), 0.2f);
  _targetFillValue += _increaseStepSize;
  if (_targetFillValue <= completeAbove) return;
  // Jumps to full here, since Update stops easing once _barCompleted is set.
  SetFillValue(1);
  _targetFillValue = 1;
  _barCompleted = true;
  FinishAction.Raise();
  if (engine::Animator* gloves = _controlledAnim.Get()) gloves->SetTrigger("Complete");
  if (engine::Animator* bar = _taptapAnimator.Get()) bar->SetTrigger("Exit");
}

void HandCleaning_TapTap::Update() {
  // The bar runs from its InitBar on, until it is full.
  if (!_barStarted || _barCompleted) return;
  const float dt = engine::Time::deltaTime();
  _targetFillValue = engine::Clamp(_targetFillValue - dt * _dropStepSize, 0.0f, 1.0f);
  SetFillValue(engine::Lerp(_fillValue, _targetFillValue, dt * _smoothTime));
}

}  // namespace MiniGames::HandCleaning
