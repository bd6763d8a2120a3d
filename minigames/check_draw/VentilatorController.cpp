/*
 * Runs a gauge that taps push up and time drains. Activate empties it and hooks Tap to the input;
 * a tap raises only the target, while Update lowers that target, eases the shown value after it
 * and feeds the text and the animator. Completion is tested on the shown value, so it comes with a
 * tap, not from Update.
 */
#include "minigames/check_draw/VentilatorController.h"

#include <fmt/format.h>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

using MiniGameSystem::Managers::VibrationManager;

void VentilatorController::SetFillValue(float value) {
  _fillValue = value;
  // The material takes the inverse: an empty gauge writes 1, a full one 0.
  if (engine::SpriteRenderer* fill = _fillImage.Get()) fill->material().SetFloat(Common::FillProperty, 1.0f - value);
}

void VentilatorController::ShowTapAnimator(bool shown) {
  if (engine::Animator* tap = _tapAnimator.Get()) tap->gameObject().SetActive(shown);
}

void VentilatorController::Activate() {
  SetFillValue(0.0f);
  _targetFillValue = 0.0f;
  ShowTapAnimator(true);
  if (GenericInputHandler* input = _input.Get()) input->OnSelect.Add(this, &VentilatorController::Tap);
  _inputEnabled = true;
  if (engine::GameObject* tap = _tap.Get()) tap->SetActive(true);
}

void VentilatorController::Deactivate() {
  ShowTapAnimator(false);
  if (GenericInputHandler* input = _input.Get()) input->OnSelect.Remove(this, &VentilatorController::Tap);
  _inputEnabled = false;
}

void VentilatorController::Tap(engine::PointerEventData& /*data*/) {
  if (!_inputEnabled) return;
  engine::Animator* tapAnimator = _tapAnimator.Get();
  if (tapAnimator) tapAnimator->SetEnabled(true);
  _targetFillValue += _increaseStepSize;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
  if (_fillValue <= FullEnough) return;
  SetFillValue(1.0f);
  _targetFillValue = 1.0f;
  // Cleared before the event goes out, so later taps and updates return early and the gauge stays
  // full.
  _inputEnabled = false;
  if (tapAnimator) {
    tapAnimator->SetTrigger("Exit");
    tapAnimator->gameObject().SetActive(false);
  }
  OnStageCompleted.Raise();
}

// Maps the shown fill onto the limits: with 5 and 12, a fill of 0.8 gives 5.6, rounded to 6, so
// 11.
int VentilatorController::CalculateRhythm() const {
  return engine::RoundToInt(_fillValue * static_cast<float>(_upperLimit - _lowerLimit)) + _lowerLimit;
}

void VentilatorController::Update() {
  if (!_inputEnabled) return;
  const float dt = engine::Time::deltaTime();
  _targetFillValue = engine::Clamp(_targetFillValue - dt * _dropStepSize, 0.0f, 1.0f);
  // Closes a share of the remaining gap: with _smoothTime 5, a 0.02 s frame covers a tenth of it.
  SetFillValue(engine::Lerp(_fillValue, _targetFillValue, dt * _smoothTime));
  if (engine::Text* text = _text.Get()) text->text = fmt::format("{:02d}", CalculateRhythm());
  if (engine::Animator* ventilator = _ventilatorAnimator.Get()) ventilator->SetFloat("Speed", _fillValue);
}

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
