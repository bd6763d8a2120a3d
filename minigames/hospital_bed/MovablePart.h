#pragma once
// A bed section that rises and falls (the middle of the bed): its held buttons
// drive its height between where it starts and its top, its side rails ride
// with it, and its mattress pieces bend from 100 at the bottom to 20 at the
// top. It fits when that bend is within tolerance of its target.
#include <vector>

#include "minigames/hospital_bed/AdjustableBedPart.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class MovablePart : public ButtonDrivenPart {
 public:
  static constexpr float BendAtBottom = 100.0f;
  static constexpr float BendRange = -80.0f;

  engine::Weak<engine::Rigidbody> _left;
  engine::Weak<engine::Rigidbody> _right;
  std::vector<engine::Weak<engine::SkinnedMeshRenderer>> _bones;
  // In the bed's space: the section's and the left rail's places.
  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _targetPositionSide{0.0f, 0.0f, 0.0f};

  void Start() override;
  void FixedUpdate() override;
  // Its buttons let go of it.
  void Dispose() override { RemoveButtonHandlers(); }
  void ChangeMaterialImmediate() override;

  // The bend the section's height shows.
  float Bend() const;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  bool Fits() override;
  float DrivenValue() const override { return _targetPosition.y; }
  void SetDrivenValue(float value) override { _targetPosition.y = value; }

 private:
  engine::Vector3 InBed(engine::Vector3 local) const;
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
