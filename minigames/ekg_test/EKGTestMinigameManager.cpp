/*
 * Publishes the instance and raises the skin weights before activation, then lowers them after
 * deactivation.
 */
#include "minigames/ekg_test/EKGTestMinigameManager.h"

#include "platform/render/QualitySettings.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

void EKGTestMinigameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
  StoreInstance(this);
  world().Get<engine::QualityState>().skinWeights = engine::SkinWeights::FourBones;
}

void EKGTestMinigameManager::OnJustAfterMiniGameDeActivated() {
  // Writes two bones outright, whatever the value was before activation.
  world().Get<engine::QualityState>().skinWeights = engine::SkinWeights::TwoBones;
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
