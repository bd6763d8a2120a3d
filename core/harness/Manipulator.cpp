/*
 * Plays the linked mini-game from Awake until its delayed closing event. Awake connects the two
 * closing events and activates the game; the first event records the result, and the second runs
 * CloseMiniGame, which deactivates and destroys the game and then reports that result.
 */
#include "core/harness/Manipulator.h"

#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::Harness {

using Managers::MiniGameSystemManager;

void Manipulator::Awake() {
  MiniGameManager* manager = _manager.Get();
  if (!manager) {
    engine::Debug::LogError("Manipulator: no mini-game is set; nothing is played");
    return;
  }
  MiniGameSystemManager::DefaultRenderSettings.Capture();
  MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*manager);
  // Connected before activation, so a closing event raised during activation is not missed.
  manager->ClosingMiniGameSequenceStarted.Add(this, &Manipulator::OnClosingStarted);
  manager->DelayedClosingMiniGameSequenceStarted.Add(this, &Manipulator::CloseMiniGame);

  manager->BeforeActivationMiniGame(_miniGameLevelIndex, false);
  manager->gameObject().SetActive(true);
  manager->AfterActivationMiniGame();
}

void Manipulator::CloseMiniGame() {
  MiniGameManager* manager = _manager.Get();
  if (!manager) return;
  // Disconnected first, so nothing raised during the teardown can enter this method again.
  manager->DelayedClosingMiniGameSequenceStarted.Remove(this, &Manipulator::CloseMiniGame);
  manager->ClosingMiniGameSequenceStarted.Remove(this, &Manipulator::OnClosingStarted);
  manager->VanishMinigame();
  manager->BeforeDeactivateMiniGame();
  manager->AfterDeactivateMinigame();
  manager->gameObject().SetActive(false);
  world().Destroy(&manager->gameObject());
  // Set before the event, so listeners that ask Done get true.
  _done = true;
  MiniGameRemoved.Raise(_won);
}

}  // namespace MiniGameSystem::Harness
