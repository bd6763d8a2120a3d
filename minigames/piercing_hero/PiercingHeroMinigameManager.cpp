/*
 * Picks the patient once the game is active: it asks the game data for the selected rewarded item
 * and, if that is item 1, tells the gameplay manager to swap.
 */
#include "minigames/piercing_hero/PiercingHeroMinigameManager.h"

#include "core/gamedata/GameDataManager.h"
#include "minigames/piercing_hero/PiercingHeroGameplayManager.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

void PiercingHeroMinigameManager::OnJustAfterMiniGameActivated() {
  if (MiniGameSystem::Managers::GameDataManager::GetSelectedRewardedItem(
          MiniGameSystem::GameData::MiniGameTypes::PieringHero) != RewardedPatientItem)
    return;
  // With any other item the default patient simply stays.
  if (PiercingHeroGameplayManager* gameplay = _gamePlayManager.Get()) gameplay->SwitchToRewarded();
}

void PiercingHeroMinigameManager::ReportWiring(Common::WiringReport& report) {
  KitMiniGameManager::ReportWiring(report);
  report.Need("_gamePlayManager", static_cast<bool>(_gamePlayManager));
}

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
