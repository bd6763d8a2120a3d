/*
 * Connects the hosting micro game to the screen's controller. Activation subscribes to OnFinish
 * and opens the screen, button and ad results are forwarded, and CloseMicroGame unsubscribes and
 * deactivates. The watched-ad flag is gathered along the way and passed on when closing.
 */
#include "screens/micro_games/level_up/LevelUpSystemMicroGameManager.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

LevelUpSystemMicroGameManager::LevelUpSystemMicroGameManager() {
  _useDefaultCubeMap = true;
  _useCustomShadowDistance = true;
  _customShadowDistance = 30.0f;
  _stayOpen = true;
}

void LevelUpSystemMicroGameManager::OnJustAfterMicroGameActivated() {
  Controller* controller = _controller.Get();
  if (!controller) {
    // Without a controller nothing would ever raise OnFinish, so the micro game closes right away.
    CloseMicroGame();
    return;
  }
  // Subscribed before OnOpen so that no finish raised by the opening can be missed.
  controller->OnFinish.Add(this, &LevelUpSystemMicroGameManager::CloseMicroGame);
  controller->OnOpen();
}

void LevelUpSystemMicroGameManager::HandleRewardedButtonEvent() {
  if (Controller* controller = _controller.Get()) controller->OnRewardedButtonClickFromMicroGameManager();
}

void LevelUpSystemMicroGameManager::DoOnRewardedAdWatched() {
  // Recorded even if the controller is gone, since closing still reports it.
  _rewardedAdWatched = true;
  if (Controller* controller = _controller.Get()) controller->OnRewardedWatched();
}

void LevelUpSystemMicroGameManager::DoOnNoThanksClicked() {
  if (Controller* controller = _controller.Get()) controller->OnNoThanksClicked();
}

void LevelUpSystemMicroGameManager::CloseMicroGame() {
  if (Controller* controller = _controller.Get())
    controller->OnFinish.Remove(this, &LevelUpSystemMicroGameManager::CloseMicroGame);
  SetClosing();
  DeActivateMicroGame(_rewardedAdWatched);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
