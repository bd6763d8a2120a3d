#pragma once
// The mini-game of the bug on the skin: installs the level's patient before
// activation; the flow (BugTherapyGameplayManager) reports stages, money and the
// finish through the running instance. It cannot be failed.
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class BugTherapyLevelManager;

class BugTherapyMinigameManager : public MiniGameSystem::MiniGameManager {
 public:
  // The running manager; set when a run is installed.
  static engine::Weak<BugTherapyMinigameManager> Instance;

  engine::Weak<engine::Camera> _camera;
  engine::Weak<engine::Canvas> _canvas;
  engine::Weak<BugTherapyLevelManager> _levelManager;
  // The in-level bar, shown only with the in-game interface switched on.
  engine::Weak<engine::GameObject> _barParent;

  engine::Camera* MiniGameCamera() override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() override { return _canvas.Get(); }
  bool HasFailScreen() override { return false; }
  bool HideRestartButton() override { return false; }
  bool HasOwnKeyCollectionImplementation() override { return false; }
  bool HasOwnRestartSystem() override { return false; }

  // The flow reports its stages through the running instance.
  using MiniGameManager::StageCompleted;
  // For scene events: reports a successful stage.
  void CompleteStage();

  static void ResetStatics();

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
