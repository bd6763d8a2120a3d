/*
 * Switches one cut area's triggers, tracks whether the saw is inside and counts finished cuts.
 * StartColliders has to run before the area can report its end, since it both enables the
 * colliders and subscribes to the points. The inside flag is shared by all areas, so the code
 * relies on one area being active at a time; SawController reads it to decide whether a touch
 * starts the saw.
 */
#include "minigames/plaster_removal/SawAreaCollider.h"

#include "minigames/plaster_removal/SawCollisionController.h"
#include "minigames/plaster_removal/SawController.h"
#include "minigames/plaster_removal/SawProgressCollider.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

void SawAreaCollider::StartColliders() {
  SetColliders(true);
  for (const auto& point : sawProgressColliders)
    if (SawProgressCollider* p = point.Get()) p->OnCutComplete.Add(this, &SawAreaCollider::OnSmallCut);
}

void SawAreaCollider::StopColliders() { SetColliders(false); }

void SawAreaCollider::SetColliders(bool on) {
  if (engine::BoxCollider* box = thisCollider.Get()) box->SetEnabled(on);
  for (const auto& point : sawProgressColliders)
    if (SawProgressCollider* p = point.Get())
      if (engine::SphereCollider* sphere = p->thisCollider.Get()) sphere->SetEnabled(on);
}

void SawAreaCollider::OnTriggerEnter(engine::Collider& other) {
  auto* saw = other.gameObject().GetComponent<SawCollisionController>();
  // The shared flag filters repeats: a second enter while it is set raises nothing, and neither
  // does an exit after the last cut has cleared it.
  if (!saw || isSawInside) return;
  isSawInside = true;
  saw->OnEnteredArea.Raise();
}

void SawAreaCollider::OnTriggerExit(engine::Collider& other) {
  auto* saw = other.gameObject().GetComponent<SawCollisionController>();
  if (!saw || !isSawInside) return;
  isSawInside = false;
  saw->OnLeavedArea.Raise();
}

void SawAreaCollider::OnSmallCut() {
  ++smallCutCount;
  // With 4 points, the first three cuts return here and the fourth ends the area.
  if (smallCutCount != static_cast<int>(sawProgressColliders.size())) return;
  // The blade keeps turning until the finger lifts; the next area needs a new touch.
  isSawInside = false;
  SawController::isSawOn = false;
  OnEndOfThisStage.Raise();
}

void SawAreaCollider::ReportWiring(Common::WiringReport& report) {
  report.Need("thisCollider", static_cast<bool>(thisCollider));
  report.NeedAll("sawProgressColliders", sawProgressColliders);
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
