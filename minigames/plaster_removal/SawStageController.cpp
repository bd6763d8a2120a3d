/*
 * Opens the saw stage after a delay, sets up one area at a time and closes the stage.
 * StartSawStage gives the same index to the saw and to the area list, so SawStageInfos and
 * sawAreaColliders must be in the same order. EndSawStage disposes of the saw before it raises its
 * event.
 */
#include "minigames/plaster_removal/SawStageController.h"

#include "minigames/plaster_removal/SawAreaCollider.h"
#include "minigames/plaster_removal/SawController.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

void SawStageController::StartCallback() {
  engine::Weak<SawStageController> self(this);
  engine::Tween::DelayedCall(gameObject(), _startDelay, [self] {
    if (SawStageController* stage = self.Get()) stage->StartSawStage(0);
  });
}

void SawStageController::StartSawStage(int index) {
  // The parent object is switched on with the first area only and stays on until EndSawStage.
  if (index == 0)
    if (engine::GameObject* stages = Stages.Get()) stages->SetActive(true);
  if (SawController* saw = _sawController.Get()) saw->StartSawOnStage(index);
  for (std::size_t i = 0; i < sawAreaColliders.size(); ++i) {
    SawAreaCollider* area = sawAreaColliders[i].Get();
    if (!area) continue;
    // For index 1 of 3 areas, area 1 is started while 0 and 2 are stopped. StartColliders also
    // subscribes to the points, so it is meant to run once per area.
    if (static_cast<int>(i) == index)
      area->StartColliders();
    else
      area->StopColliders();
  }
}

void SawStageController::EndSawStage() {
  if (engine::GameObject* stages = Stages.Get()) stages->SetActive(false);
  if (SawController* saw = _sawController.Get()) saw->Dispose();
  OnEndOfSawStage.Raise();
  engine::Weak<SawStageController> self(this);
  // The plaster's animator is left on for a further delay after the event; the weak pointers cover
  // a scene taken down in that time.
  engine::Tween::DelayedCall(gameObject(), _plasterAnimatorOffDelay, [self] {
    if (SawStageController* stage = self.Get())
      if (engine::Animator* plaster = stage->_plasterAnimator.Get()) plaster->SetEnabled(false);
  });
}

void SawStageController::ReportWiring(Common::WiringReport& report) {
  report.Need("_sawController", static_cast<bool>(_sawController));
  report.NeedAll("sawAreaColliders", sawAreaColliders);
  report.Need("_plasterAnimator", static_cast<bool>(_plasterAnimator));
  report.Need("Stages", static_cast<bool>(Stages));
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
