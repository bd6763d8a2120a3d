/*
 * Carries the activation and the outcome between the host and the scene's controller. The level
 * index is stored before activation and handed to the controller's Init right after it, where the
 * finish handler is subscribed as well; deactivation removes that handler. A win goes straight to
 * FinishMiniGame with the delay as an argument, while a loss waits the same time here and then
 * opens the rewarded popup.
 */
#include "minigames/asist_the_surgeon/AsistTheSurgeonMiniGameManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

engine::Camera* AsistTheSurgeonMiniGameManager::MiniGameCamera() {
  Controller* controller = _controller.Get();
  return controller ? controller->GameCamera() : nullptr;
}

engine::Canvas* AsistTheSurgeonMiniGameManager::MiniGameCanvas() {
  Controller* controller = _controller.Get();
  return controller ? controller->GameCanvas() : nullptr;
}

void AsistTheSurgeonMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  _levelIndex = minigameLevelIndex;
}

void AsistTheSurgeonMiniGameManager::OnJustAfterMiniGameActivated() {
  Controller* controller = _controller.Get();
  if (!controller) {
    engine::Debug::LogError("AsistTheSurgeonMiniGameManager: the scene has no controller");
    return;
  }
  controller->Init(_levelIndex);
  controller->OnFinish.Add(this, &AsistTheSurgeonMiniGameManager::FinishFromController);
}

void AsistTheSurgeonMiniGameManager::OnJustBeforeMiniGameDeActivated() {
  if (Controller* controller = _controller.Get())
    controller->OnFinish.Remove(this, &AsistTheSurgeonMiniGameManager::FinishFromController);
}

void AsistTheSurgeonMiniGameManager::FinishFromController(bool isSuccess) {
  if (isSuccess) {
    FinishMiniGame(true, _finishAnimDelay);
    return;
  }
  // The call comes later, so it holds a weak reference: once the manager is gone, Get gives null
  // and no popup opens.
  engine::Weak<AsistTheSurgeonMiniGameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), _finishAnimDelay, [self] {
    if (AsistTheSurgeonMiniGameManager* manager = self.Get()) manager->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
