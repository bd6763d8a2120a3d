/*
 * Holds the fit display shared by the bed sections and the button handling of the driven ones. The
 * button events only record direction and hold state; Update reads them each frame, shows the fit
 * and then moves the value through the virtual DrivenValue and SetDrivenValue.
 */
#include "minigames/hospital_bed/AdjustableBedPart.h"

#include "minigames/hospital_bed/RemoteButton.h"
#include "platform/engine/Math.h"
#include "platform/render/Material.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

void AdjustableBedPart::ShowFit(bool fitted) {
  if (fitted) {
    // The event goes out before the flag is set, so a listener that reads Adjusted still sees the
    // previous result for this section. One that has just begun to fit counts from the next
    // report.
    OnAdjusted.Raise();
    Adjusted = true;
    TintTowards(_fittedColor);
  } else {
    Adjusted = false;
    TintTowards(_unfittedColor);
  }
}

void AdjustableBedPart::TintTowards(engine::Color color) {
  engine::Renderer* renderer = _meshRenderer.Get();
  if (!renderer) return;
  engine::Material& material = renderer->material();
  // Each call closes a fixed share of the remaining gap, so the tint eases in over frames: with a
  // _tintGap of 0.1 the gap goes from 1 to 0.9, then 0.81.
  material.SetColor(engine::Lerp(material.color(), color, _tintGap));
}

void AdjustableBedPart::ReportWiring(Common::WiringReport& report) {
  report.Need("_rigidbody", static_cast<bool>(_rigidbody));
  report.Need("_meshRenderer", static_cast<bool>(_meshRenderer));
}

void ButtonDrivenPart::Start() {
  for (RemoteButton* button : {_upButton.Get(), _downButton.Get()}) {
    if (!button) continue;
    button->OnSelected.Add(this, &ButtonDrivenPart::OnButtonSelected);
    button->OnReleased.Add(this, &ButtonDrivenPart::OnButtonReleased);
  }
}

void ButtonDrivenPart::RemoveButtonHandlers() {
  for (RemoteButton* button : {_upButton.Get(), _downButton.Get()}) {
    if (!button) continue;
    button->OnSelected.Remove(this, &ButtonDrivenPart::OnButtonSelected);
    button->OnReleased.Remove(this, &ButtonDrivenPart::OnButtonReleased);
  }
}

// The button pressed last sets the direction, even while the other is still held.
void ButtonDrivenPart::OnButtonSelected(bool isUpwards) {
  _isUpwards = isUpwards;
  _onAction = true;
  (isUpwards ? _actionableBooleans.Upwards : _actionableBooleans.Downwards) = true;
}

// With up held and down pressed then released, Upwards is still true, so the section goes up
// again.
void ButtonDrivenPart::OnButtonReleased(bool isUpwards) {
  (isUpwards ? _actionableBooleans.Upwards : _actionableBooleans.Downwards) = false;
  // The button still held takes over; with none held the section stops.
  if (_actionableBooleans.Upwards || _actionableBooleans.Downwards)
    _isUpwards = _actionableBooleans.Upwards;
  else
    _onAction = false;
}

void ButtonDrivenPart::Update() {
  // The check runs even with no button held, and before the step, so a move shows in the fit one
  // frame later.
  ShowFit(Fits());
  if (!_onAction) return;
  const float step = _isUpwards ? _stepSize : -_stepSize;
  // The clamp stops the value exactly at a limit: 9.8 plus a step of 0.5 with a maximum of 10
  // gives 10.
  SetDrivenValue(engine::Clamp(DrivenValue() + step, _minValue, _maxValue));
}

void ButtonDrivenPart::ReportWiring(Common::WiringReport& report) {
  AdjustableBedPart::ReportWiring(report);
  report.Need("_upButton", static_cast<bool>(_upButton));
  report.Need("_downButton", static_cast<bool>(_downButton));
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
