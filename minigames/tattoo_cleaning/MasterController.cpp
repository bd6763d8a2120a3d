/*
 * Chains the three stages through their completion events. InitializeFirstScene starts the
 * spraying and subscribes to each stage's end; the two Start methods then open the next stage and
 * report to the manager. The last stage reports no stage and raises WinGame instead, which the
 * manager turns into the finish.
 */
#include "minigames/tattoo_cleaning/MasterController.h"

#include "minigames/tattoo_cleaning/TattoCleaningMiniGameManager.h"
#include "minigames/tattoo_cleaning/TattooCleaningStages.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

// The manager adds its WinGame handler after this returns, so the last stage must not complete
// during the call.
void MasterController::InitializeFirstScene() {
  if (SprayingStageManager* spraying = sprayingStageManager.Get()) {
    spraying->InitializeStage();
    spraying->OnStageCompleted.Add(this, &MasterController::StartSecondStage);
  }
  // The later stages are subscribed to here but not initialised; each waits for the one before it.
  if (DoctorHandStageManager* hand = doctorHandStageManager.Get())
    hand->OnStageCompleted.Add(this, &MasterController::StartThirdStage);
  if (EreaserStageController* eraser = _ereaserStageController.Get())
    eraser->OnStageCompleted.Add(this, &MasterController::LastStageCompleted);
}

void MasterController::StartSecondStage() {
  if (DoctorHandStageManager* hand = doctorHandStageManager.Get()) hand->InitializeStage();
  if (TattoCleaningMiniGameManager* manager = _tattoCleaningMiniGameManager.Get()) manager->StageCompleted();
}

void MasterController::StartThirdStage() {
  if (EreaserStageController* eraser = _ereaserStageController.Get()) eraser->InitializeStage();
  if (TattoCleaningMiniGameManager* manager = _tattoCleaningMiniGameManager.Get()) manager->StageCompleted();
}

void MasterController::ReportWiring(Common::WiringReport& report) {
  report.Need("sprayingStageManager", static_cast<bool>(sprayingStageManager));
  report.Need("doctorHandStageManager", static_cast<bool>(doctorHandStageManager));
  report.Need("_ereaserStageController", static_cast<bool>(_ereaserStageController));
  report.Need("_tattoCleaningMiniGameManager", static_cast<bool>(_tattoCleaningMiniGameManager));
}

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
