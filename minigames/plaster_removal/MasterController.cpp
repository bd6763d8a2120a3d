/*
 * Chains the two stages by their end events. The saw stage's end completes a stage on the manager
 * and starts the hammer stage, and the hammer stage's completion raises OnEndGame after a delay.
 * InitGame has to come before either stage ends, because it makes these subscriptions and clears
 * the static flags.
 */
#include "minigames/plaster_removal/MasterController.h"

#include "minigames/plaster_removal/HammerStageController.h"
#include "minigames/plaster_removal/PlasterRemovalMiniGameManager.h"
#include "minigames/plaster_removal/SawAreaCollider.h"
#include "minigames/plaster_removal/SawController.h"
#include "minigames/plaster_removal/SawStageController.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

void MasterController::InitGame() {
  // The shared flags outlive a level in the one running world: a finger held at
  // the last level's end, or a saw left inside an area, must not carry over.
  isFingerDown = false;
  SawController::isSawOn = false;
  SawAreaCollider::isSawInside = false;
  if (SawStageController* saw = _sawStageController.Get())
    saw->OnEndOfSawStage.Add(this, &MasterController::StartSecondStage);
  if (HammerStageController* hammer = _hammerStageController.Get())
    hammer->OnStageCompleted.Add(this, &MasterController::EndGame);
}

void MasterController::ActivateViews() {
  // For the hammer this shows the model but not yet the tool: its parent body stays inactive until
  // InitializeTool, so the hammer is not seen during the saw stage.
  for (engine::GameObject* view : {hammerView.Get(), sawView.Get()})
    if (view) view->SetActive(true);
}

void MasterController::StartSecondStage() {
  if (PlasterRemovalMiniGameManager* manager = _plasterRemovalMiniGameManager.Get()) manager->CompleteStage();
  if (HammerStageController* hammer = _hammerStageController.Get()) hammer->StartHammerStage();
}

void MasterController::EndGame() {
  // The delayed call can outlive this component, so it holds a weak reference; if the controller
  // is destroyed within the delay (1 second by default), OnEndGame is not raised.
  engine::Weak<MasterController> self(this);
  engine::Tween::DelayedCall(gameObject(), _endGameDelay, [self] {
    if (MasterController* master = self.Get()) master->OnEndGame.Raise();
  });
}

void MasterController::ReportWiring(Common::WiringReport& report) {
  report.Need("_sawStageController", static_cast<bool>(_sawStageController));
  report.Need("_hammerStageController", static_cast<bool>(_hammerStageController));
  report.Need("_plasterRemovalMiniGameManager", static_cast<bool>(_plasterRemovalMiniGameManager));
  report.Need("hammerView", static_cast<bool>(hammerView));
  report.Need("sawView", static_cast<bool>(sawView));
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
