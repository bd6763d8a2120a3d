/*
 * Passes the level index on to the gameplay manager, which picks the bed; without a live gameplay
 * manager a level call does nothing, so the wiring report lists that reference as needed.
 */
#include "minigames/hospital_bed/HospitalBedMinigameManager.h"

#include "minigames/hospital_bed/HospitalBedGameplayManager.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

void HospitalBedMinigameManager::OnLevel(int minigameLevelIndex) {
  if (HospitalBedGameplayManager* gameplay = _gameplayManager.Get()) gameplay->Initialize(minigameLevelIndex);
}

void HospitalBedMinigameManager::ReportWiring(Common::WiringReport& report) {
  GameplayManagerStyle::ReportWiring(report);
  report.Need("_gameplayManager", static_cast<bool>(_gameplayManager));
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
