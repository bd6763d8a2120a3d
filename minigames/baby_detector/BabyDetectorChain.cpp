/*
 * Chooses which scan device is visible around activation: the standard one is shown first, then
 * swapped if the player selected the rewarded one.
 */
#include "minigames/baby_detector/BabyDetectorChain.h"

#include "core/gamedata/GameDataManager.h"

namespace MiniGames::BabyDetector {

namespace {
void SetActive(std::vector<engine::Weak<engine::GameObject>>& objects, std::size_t index, bool active) {
  // A missing entry or a dead object is skipped, so a scene without rewarded objects passes
  // through.
  if (index < objects.size())
    if (engine::GameObject* object = objects[index].Get()) object->SetActive(active);
}
}  // namespace

void BabyDetector_MinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  StageManagerOf::OnJustBeforeMiniGameActivated(minigameLevelIndex);
  SetActive(_rewardedObjects, 0, true);
}

void BabyDetector_MinigameManager::OnJustAfterMiniGameActivated() {
  using MiniGameSystem::Managers::GameDataManager;
  // Any selection other than 1 keeps the standard device.
  if (GameDataManager::GetSelectedRewardedItem(MiniGameSystem::GameData::MiniGameTypes::BabyDetector) != 1) return;
  SetActive(_rewardedObjects, 0, false);
  SetActive(_rewardedObjects, 1, true);
}

}  // namespace MiniGames::BabyDetector
