/*
 * Chains the stages through their OnStageCompleted events, beginning with StartFirstScene. The end
 * of the scan and of the poles is reported to the manager at once through CompleteStage, while the
 * next stage starts after a delay; the end of the charge leads to EndGame, which calls Finish
 * after endDelay. The delayed calls hold a Weak handle, so they do nothing if this controller is
 * gone.
 */
#include "minigames/electricity_grounding/MasterController.h"

#include "minigames/electricity_grounding/ElectricityExchangeStageController.h"
#include "minigames/electricity_grounding/ElectricityGroundingMiniGameManager.h"
#include "minigames/electricity_grounding/ElectricityScanStageController.h"
#include "minigames/electricity_grounding/ElectroPoleStageController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

void MasterController::StartFirstScene() {
  if (ElectricityScanStageController* scan = _electricityScanStageController.Get()) {
    scan->InitializeScene();
    // Subscribing after InitializeScene is enough here, because the scan ends later, from the
    // gauge's OnTriggerStay.
    scan->OnStageCompleted.Add(this, &MasterController::StartSecondScene);
  }
}

void MasterController::StartSecondScene() {
  if (ElectricityGroundingMiniGameManager* manager = miniGameManager.Get()) manager->CompleteStage();
  engine::Weak<MasterController> self(this);
  engine::Tween::DelayedCall(gameObject(), secondSceneDelay, [self] {
    MasterController* master = self.Get();
    if (!master) return;
    if (engine::Animator* camera = master->_cameraAnimator.Get()) camera->SetTrigger(SecondStage);
    if (ElectroPoleStageController* poles = master->_electropoleStageController.Get()) {
      // Heard first: poles snapped before the scene starts end it inside InitializeScene.
      poles->OnStageCompleted.Add(master, &MasterController::StartThirdScene);
      poles->InitializeScene();
    }
  });
}

// Can run inside the pole stage's InitializeScene when both poles are already on; the charge is
// still started by a delayed call, not from within that one.
void MasterController::StartThirdScene() {
  if (ElectricityGroundingMiniGameManager* manager = miniGameManager.Get()) manager->CompleteStage();
  engine::Weak<MasterController> self(this);
  engine::Tween::DelayedCall(gameObject(), thirdSceneDelay, [self] {
    MasterController* master = self.Get();
    if (!master) return;
    if (ElectricityExchangeStageController* charge = master->_electricityExchangeStageController.Get()) {
      charge->InitializeScene();
      charge->OnStageCompleted.Add(master, &MasterController::EndGame);
    }
  });
}

void MasterController::EndGame() {
  // A repeated completion would otherwise trigger the outro again and schedule a second Finish.
  if (ended) return;
  ended = true;
  // A missing animator is skipped and does not hold up Finish.
  for (engine::Animator* animator : {_cameraAnimator.Get(), _manAnimator.Get()})
    if (animator) animator->SetTrigger(Outro);
  engine::Weak<MasterController> self(this);
  engine::Tween::DelayedCall(gameObject(), endDelay, [self] {
    if (MasterController* master = self.Get())
      if (ElectricityGroundingMiniGameManager* manager = master->miniGameManager.Get()) manager->Finish();
  });
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
