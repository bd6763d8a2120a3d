/*
 * Runs the pump section as four steps on OnUpdate, added when the section is enabled: the needle
 * and the cuff's inflation sink, the zone turns towards its current angle, and the frames with the
 * needle inside the zone are counted. Taps raise the target values, and the steps ease the shown
 * values after them. Once enough frames are counted the controller is told, and it calls
 * Control_Disabled here.
 */
#include "minigames/hyper_tension/TensionController.h"

#include <cstddef>

#include "minigames/hyper_tension/Controller.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

namespace {
constexpr float FullTurn = 360.0f;
}  // namespace

void TensionController::Control_Enabled() {
  _controller = Controller::Instance.Get();
  // A handler that is already set is kept; otherwise the controller's is used.
  if (!_inputHandler)
    if (Controller* controller = _controller.Get()) _inputHandler = controller->InputHandler();
  // ZoneUpdate replaces only the z of these angles, so the zone keeps the x and y it starts with.
  if (engine::Transform* zone = _tensionGauge.Get()) _tensionTargetRotation = zone->localEulerAngles();
  // An empty list is reported but doesn't stop the section: the needle can still be held in the
  // motionless zone.
  if (_tensionRotations.empty())
    engine::Debug::LogError("TensionController: the zone has no angles to move between; it stays where it is");
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnSelect.Add(this, &TensionController::OnTap);
  OnUpdate.Add(this, &TensionController::PointerUpdate);
  OnUpdate.Add(this, &TensionController::BandUpdate);
  OnUpdate.Add(this, &TensionController::ZoneUpdate);
  OnUpdate.Add(this, &TensionController::ProgressCheck);
}

// Reached from ProgressCheck by way of TensionSection_End, so the steps are removed from within
// one of them.
void TensionController::Control_Disabled() {
  if (GenericInputHandler* input = _inputHandler.Get()) input->OnSelect.Remove(this, &TensionController::OnTap);
  OnUpdate.Remove(this, &TensionController::PointerUpdate);
  OnUpdate.Remove(this, &TensionController::BandUpdate);
  OnUpdate.Remove(this, &TensionController::ZoneUpdate);
  OnUpdate.Remove(this, &TensionController::ProgressCheck);
  if (engine::GameObject* bar = _progressBarRenderer._barParent.Get())
    engine::Tween::Scale(*bar, engine::kZero, _hideSeconds);
  if (engine::Transform* zone = _tensionGauge.Get())
    engine::Tween::Scale(zone->gameObject(), engine::kZero, _hideSeconds);
}

void TensionController::OnTap(engine::PointerEventData& /*data*/) {
  if (engine::Animator* pump = _pumpAnimator.Get()) pump->SetTrigger(PumpTrigger);
  // With the default 12 degrees a tap, a target of 100 becomes 112, and one of 355 stops at 360.
  _pointerTargetValue = engine::Clamp(_pointerTargetValue + _pointerRaiseValuePerTap, 0.0f, FullTurn);
  _bandTargetValue = engine::Clamp01(_bandTargetValue + _bandRaiseValuePerTap);
  // The completed share is passed as the sharpness, so the haptics sharpen as the section
  // progresses.
  if (Controller* controller = _controller.Get()) controller->VibrateTransient(1.0f, _completePercent);
}

void TensionController::PointerUpdate() {
  // The sink is counted in frames: at the default 0.6 degrees each, a tap's 12 degrees are used up
  // after 20. Only the easing below uses the frame time.
  _pointerTargetValue = engine::Clamp(_pointerTargetValue - _pointerLowerValuePerFrame, 0.0f, FullTurn);
  _pointerSmoothValue = engine::Lerp(_pointerSmoothValue, _pointerTargetValue,
                                     engine::Time::deltaTime() * _pointerRotationSmoothMultiplier);
  if (engine::Transform* needle = _tensionPointer.Get()) {
    engine::Vector3 angles = _pointerNewRotation;
    angles.z = _pointerSmoothValue;
    needle->SetLocalEulerAngles(angles);
  }
}

void TensionController::BandUpdate() {
  // The defaults match the needle's: 0.08 a tap at 0.004 a frame also lasts 20 frames.
  _bandTargetValue = engine::Clamp01(_bandTargetValue - _bandLowerValuePerFrame);
  _bandSmoothValue = engine::Clamp01(
      engine::Lerp(_bandSmoothValue, _bandTargetValue, engine::Time::deltaTime() * _bandSmoothMultiplier));
  if (engine::SkinnedMeshRenderer* band = _bandRenderer.Get()) band->SetBlendShapeWeight(0, 100.0f * _bandSmoothValue);
}

void TensionController::ZoneUpdate() {
  if (_tensionRotations.empty()) return;  // a zone without angles stays where it is
  const auto count = static_cast<int>(_tensionRotations.size());
  // The index wraps after the last angle: with five angles, 4 is followed by 0.
  if (++_tensionFrameCounter == _tensionRotateChangeAfterFrameCount) {
    _tensionRotationOrderCounter = (_tensionRotationOrderCounter + 1) % count;
    _tensionFrameCounter = 0;
  }
  // The order counter starts at 1; a shorter list than that wraps it.
  const float aim = _tensionRotations[static_cast<std::size_t>(_tensionRotationOrderCounter % count)];
  // The offset is drawn anew on each call, so the target jitters around the angle: with a noise of
  // 3, an aim of 60 gives 57 to 63.
  const float target = engine::Clamp(aim + engine::Random::Shared().Range(-_randomNoise, _randomNoise), 0.0f, FullTurn);
  engine::Transform* zone = _tensionGauge.Get();
  if (!zone) return;
  engine::Vector3 angles = _tensionTargetRotation;
  angles.z = target;
  // Covers a fraction of the remaining turn each time, so the zone starts towards a new angle
  // quickly and slows as it nears it.
  zone->SetLocalRotation(engine::Lerp(zone->localRotation(), engine::Euler(angles),
                                      engine::Time::deltaTime() * _tensionRotateSmoothMultiplier));
}

void TensionController::ProgressCheck() {
  const engine::Transform* needle = _tensionPointer.Get();
  const engine::Transform* zone = _tensionGauge.Get();
  if (!needle || !zone) return;
  const float at = needle->localEulerAngles().z;
  const float middle = zone->localEulerAngles().z;
  // The margin applies to each side: a middle of 60 with a margin of 20 accepts angles between 40
  // and 80, both ends excluded.
  if (at > middle - _gaugeCoverageMargin && at < middle + _gaugeCoverageMargin) {
    // The count is kept when the needle leaves the zone, so the frames needn't be consecutive: 120
    // of 240 make a share of 0.5.
    ++_frameCountInGauge;
    _completePercent = _targetFrameCountInGauge > 0
                           ? static_cast<float>(_frameCountInGauge) / static_cast<float>(_targetFrameCountInGauge)
                           : 1.0f;
    _progressBarRenderer.SetFill(1.0f - _completePercent);
  }
  // A repeated call does nothing, because TensionSection_End returns early once its flag is set.
  if (_completePercent >= 1.0f)
    if (Controller* controller = _controller.Get()) controller->TensionSection_End();
}

// The controller and the input handler aren't listed, as Control_Enabled fetches them itself.
void TensionController::ReportWiring(Common::WiringReport& report) {
  report.Need("_pumpAnimator", static_cast<bool>(_pumpAnimator));
  _progressBarRenderer.ReportWiring(report, "_progressBarRenderer");
  report.Need("_tensionPointer", static_cast<bool>(_tensionPointer));
  report.Need("_tensionGauge", static_cast<bool>(_tensionGauge));
  report.Need("_bandRenderer", static_cast<bool>(_bandRenderer));
}

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
