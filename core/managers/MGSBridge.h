#pragma once
// The callable mode: with a bridge under the game manager, mini-games are called
// by kind and variant from a host world instead of the endless level sequence,
// and play returns to that world when they end.
#include "core/config/MiniGameTypes.h"
#include "core/managers/CallableMGSMainWorld.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem {
class MiniGameManager;
}

namespace MiniGameSystem::Managers {

class GameManager;

class MGSBridge : public engine::Component {
  struct StaticState {
    engine::Weak<MGSBridge> _instance;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // ---- set with the scene ----
  engine::Weak<CallableMGSMainWorld> _callableMGSMainWorld;

  MGSBridge() : Component(NoUpdates{}) {}

  static MGSBridge* Instance() { return statics->_instance.Get(); }
  Managers::GameManager* GameManager() const { return _gameManager.Get(); }

  // Called by the game manager after the UI manager.
  void Initialize(Managers::GameManager& gameManager);

  virtual void EnableWorld();
  virtual void DisableWorld();

  // ---- called by the host world ----
  // Plays variant levelIndex of a kind, after the host world's last frame was kept.
  void LoadLevel(GameData::MiniGameTypes type, int levelIndex, bool restarted);
  void RestartLevel(MiniGameManager& currentMinigame, int levelIndex);
  // Ends the running mini-game without a finish and shows the host world again.
  void ReturnToMainWorld(MiniGameManager* currentMinigameManager, bool showTransition);
  void MiniGameRelatedScore(int score);
  void NonMiniGameRelatedScore(int score);

  // The level-end popup closed in the callable mode.
  void OnLevelEndPopupClosed();
  // A callable load found no playable mini-game: the host world comes back as it was.
  void OnCallableLoadFailed();

 private:
  void ShowWorldAgain();
  void SetWorldActive(bool active);
  static void RestoreDefaultReflectionsAndAmbient();

  engine::Weak<Managers::GameManager> _gameManager;
};

}  // namespace MiniGameSystem::Managers
