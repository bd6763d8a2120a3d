/*
 * Adds up the time the running saw touches a cut point and reports the cut once, which
 * SawAreaCollider counts towards the end of its area.
 */
#include "minigames/plaster_removal/SawProgressCollider.h"

#include "minigames/plaster_removal/SawCollisionController.h"
#include "minigames/plaster_removal/SawController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

void SawProgressCollider::OnTriggerStay(engine::Collider& other) {
  // Only the saw cuts: the cast's pieces touch the points too.
  if (!other.gameObject().GetComponent<SawCollisionController>()) return;
  if (!SawController::isSawOn && !cutForOnce) return;
  // The sum is kept when the saw leaves and returns. If 0.5 seconds are needed and each call adds
  // 0.2, the third call reaches 0.6 and cuts; a sum exactly equal to the limit does not.
  elapsedTime += engine::Time::deltaTime();
  if (cutForOnce || elapsedTime <= necessaryTime) return;
  cutForOnce = true;
  if (engine::MeshRenderer* marker = _meshRenderer.Get()) marker->SetEnabled(false);
  OnCutComplete.Raise();
}

void SawProgressCollider::ReportWiring(Common::WiringReport& report) {
  report.Need("_meshRenderer", static_cast<bool>(_meshRenderer));
  report.Need("thisCollider", static_cast<bool>(thisCollider));
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
