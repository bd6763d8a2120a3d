/*
 * Runs the scenes in order: spines, foam, plaster, end. Each step subscribes the next one to the
 * event that ends it, so no update loop or state variable is needed. The pauses between scenes are
 * delayed calls, and references are looked up again when these run, because an object may have
 * gone by then.
 */
#include "minigames/hedgehog_attack/MasterController.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/hedgehog_attack/DoctorHandController.h"
#include "minigames/hedgehog_attack/HedgehogAttackMiniGameManager.h"
#include "minigames/hedgehog_attack/HedgehogRelays.h"
#include "minigames/hedgehog_attack/HedgehogSprayBubbleMaster.h"
#include "minigames/hedgehog_attack/PlasterController.h"
#include "minigames/hedgehog_attack/SpikeMaster.h"
#include "minigames/hedgehog_attack/SprayController.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

void MasterController::StartFirstScene() {
  // A second start would subscribe the handlers twice and run each later scene twice.
  if (_firstSceneStarted) return;
  _firstSceneStarted = true;
  if (SpikeMaster* spikes = _spikeMaster.Get()) {
    spikes->InitializeSpikes();
    spikes->OnAllSpikesCollect.Add(this, &MasterController::StartSecondScene);
  }
  if (HedgehogAnimationCallbackController* relay = _hedgehogAnimationCallbackController.Get())
    relay->OnAnimationEnd.Add(this, &MasterController::StartHand);
}

void MasterController::StartHand() {
  // Activating the object starts its entrance animation, so this waits for the hedgehog's intro to
  // end.
  if (engine::GameObject* handObject = hand.Get()) handObject->SetActive(true);
  if (DoctorHandController* controller = _handController.Get()) {
    controller->InitToolEarly();
    controller->InitHand();
  }
}

void MasterController::CompleteStage() {
  if (HedgehogAttackMiniGameManager* manager = _miniGameManager.Get()) manager->CompleteStage();
}

void MasterController::StartSecondScene() {
  // The stage is reported at once; only the change of tools waits for the delay.
  CompleteStage();
  Common::After(*this, secondSceneDelay, [](MasterController& self) {
    if (DoctorHandController* controller = self._handController.Get()) controller->Dispose();
    if (HedgehogSprayBubbleMaster* bubbles = self._bubbleMaster.Get()) {
      // The points must be counted before the spray is initialised below, or early hits would be
      // missed.
      bubbles->InitBubbles();
      bubbles->OnBubbleComplete.Add(&self, &MasterController::StartThirdScene);
    }
    if (SprayController* spray = self._sprayController.Get()) spray->InitializeTool();
  });
}

void MasterController::StartThirdScene() {
  CompleteStage();
  Common::After(*this, thirdSceneDelay, [](MasterController& self) {
    // The spray is put away before the plaster starts, as both take the same touch input.
    if (SprayController* spray = self._sprayController.Get()) spray->Dispose();
    if (PlasterController* plaster = self._plasterController.Get()) {
      plaster->InitializePlaster();
      plaster->OnPlasterCompleted.Add(&self, &MasterController::EndOfThirdScene);
    }
  });
}

void MasterController::EndOfThirdScene() {
  // No stage is reported here: the end event finishes the game, by default 1.5 seconds after the
  // outro is triggered.
  if (engine::Animator* patient = _manAnimator.Get()) patient->SetTrigger(Outro);
  Common::After(*this, gameEndDelay, [](MasterController& self) { self.OnGameEndWithDelay.Raise(); });
}

void MasterController::ReportWiring(Common::WiringReport& report) {
  report.Need("_hedgehogAnimationCallbackController", static_cast<bool>(_hedgehogAnimationCallbackController));
  report.Need("hand", static_cast<bool>(hand));
  report.Need("_miniGameManager", static_cast<bool>(_miniGameManager));
  report.Need("_spikeMaster", static_cast<bool>(_spikeMaster));
  report.Need("_handController", static_cast<bool>(_handController));
  report.Need("_bubbleMaster", static_cast<bool>(_bubbleMaster));
  report.Need("_sprayController", static_cast<bool>(_sprayController));
  report.Need("_plasterController", static_cast<bool>(_plasterController));
  report.Need("_manAnimator", static_cast<bool>(_manAnimator));
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
