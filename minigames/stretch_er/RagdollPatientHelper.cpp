/*
 * Throws the patient by handing its bodies over to physics and pushing them from one shared point.
 */
#include "minigames/stretch_er/RagdollPatientHelper.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

void RagdollPatientHelper::ThrowPatient() {
  const engine::Transform* point = addForcePoint.Get();
  // Without a set point, the push starts at this object's own position.
  const engine::Vector3 from = point ? point->position() : transform().position();
  for (const auto& handle : _rbs) {
    engine::Rigidbody* body = handle.Get();
    if (!body) continue;
    // Must come before the force, since a kinematic body ignores forces.
    body->isKinematic = false;
    body->AddExplosionForce(force, from, radius, upwardsModifier, engine::ForceMode::Impulse);
  }
  for (const auto& collider : patientBelowColliders)
    if (engine::BoxCollider* c = collider.Get()) c->SetEnabled(true);
}

void RagdollPatientHelper::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_rbs", _rbs);
  report.Need("addForcePoint", static_cast<bool>(addForcePoint));
}

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
