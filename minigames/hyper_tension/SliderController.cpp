/*
 * Drags set the raw value and its share at once, while Tick eases a smoothed share towards it and
 * raises the events. Tick runs only between Update_Enabled and Update_Disabled, through OnUpdate.
 */
#include "minigames/hyper_tension/SliderController.h"

#include "minigames/hyper_tension/Controller.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

void SliderController::Control_OnDrag(engine::PointerEventData& data) {
  if (data.delta.x <= 0.0f) return;
  _currentValue = engine::Clamp(_currentValue + data.delta.x * _stepSize, _minValue, _maxValue);
  const float range = _maxValue - _minValue;
  // With the defaults, 200 pixels at 0.0015 make a value of 0.3 and a share of 0.3. An empty range
  // counts as full instead of dividing by zero.
  _percent = range != 0.0f ? (_currentValue - _minValue) / range : 1.0f;
  if (Controller* controller = _controller.Get()) controller->VibrateTransient(1.0f, _percent);
}

void SliderController::Update_Enabled() { OnUpdate.Add(this, &SliderController::Tick); }

void SliderController::Update_Disabled() { OnUpdate.Remove(this, &SliderController::Tick); }

void SliderController::Tick() {
  _smoothPercent = engine::Lerp(_smoothPercent, _percent, engine::Time::deltaTime() * _smoothMultiplier);
  OnPercentChange.Raise(_smoothPercent);
  if (!_isPercentReachedTarget && _percent >= _targetPercent && _smoothPercent >= _targetPercent - _lerpTolerance) {
    _isPercentReachedTarget = true;
    OnPercentReachedTarget.Raise();
  }
  // Easing closes a fraction of the gap each frame, so the end counts as reached within the
  // tolerance, at 0.98 by default.
  if (!_isPercentReachedMax && _currentValue >= _maxValue && _smoothPercent >= 1.0f - _lerpTolerance) {
    _isPercentReachedMax = true;
    OnPercentReachedMax.Raise();
  }
}

void SliderController::ReportWiring(Common::WiringReport& report) {
  report.Need("_controller", static_cast<bool>(_controller));
}

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
