#include "minigames/hospital_bed/RotatablePart.h"

#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

bool RotatablePart::Fits() { return std::abs(_targetRotation.x - TargetPoint) < _errorRate; }

void RotatablePart::FixedUpdate() {
  engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  // The angles are the section's own in the bed, so the bed may move it.
  const engine::Transform* bed = transform().parent();
  const engine::Quaternion local = engine::Euler(_targetRotation);
  body->MoveRotation(bed ? bed->rotation() * local : local);
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
