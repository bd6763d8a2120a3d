#pragma once
// A bed section that tilts about its hinge (the back or the leg rest): its held
// buttons drive the x of its Euler angles within its limits, and it fits when
// that angle is within tolerance of its target.
#include "minigames/hospital_bed/AdjustableBedPart.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class RotatablePart : public ButtonDrivenPart, public RotatablePartSettings {
 public:
  void FixedUpdate() override;

 protected:
  bool Fits() override;
  float DrivenValue() const override { return _targetRotation.x; }
  void SetDrivenValue(float value) override { _targetRotation.x = value; }
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
