/*
 * Adds to the level-list base a stage bar used up from the front, a camera animation at the finish
 * and a check that the scene references are set.
 */
#include "minigames/sun_burn/SunBurnMinigameManager.h"

#include "core/config/GameConfig.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

void SunBurnMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  LevelListStyle::OnJustBeforeMiniGameActivated(minigameLevelIndex);
  // Hidden, the bar still advances.
  if (engine::GameObject* bar = _barParent.Get())
    bar->SetActive(MiniGameSystem::GameData::GameConfig::InGameUiEnabled());
}

void SunBurnMinigameManager::StageSuccessBarAnim() {
  if (_barAnimators.empty()) return;
  if (engine::Animator* segment = _barAnimators.front().Get()) segment->SetEnabled(true);
  // The entry goes even when its animator is gone, so the list keeps step with the stages. With
  // three segments, a fourth call stops at the empty check.
  _barAnimators.erase(_barAnimators.begin());
}

void SunBurnMinigameManager::Finish() {
  if (engine::Animator* camera = _camAnim.Get()) camera->SetTrigger("Finish");
  LevelFinishStyle::Finish();
}

void SunBurnMinigameManager::ReportWiring(Common::WiringReport& report) {
  KitMiniGameManager::ReportWiring(report);
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
  report.NeedAll("_barAnimators", _barAnimators);
  report.Need("_camAnim", static_cast<bool>(_camAnim));
  report.Need("_barParent", static_cast<bool>(_barParent));
  report.Need("_levels", !_levels.empty());
}

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
