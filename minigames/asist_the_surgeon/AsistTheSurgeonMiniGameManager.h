#pragma once
// The game's mini-game: starts the scene controller on activation, reports a win
// after the closing animations and offers the second chance after a time-out.
#include "minigames/asist_the_surgeon/Controller.h"
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/Object.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class AsistTheSurgeonMiniGameManager : public Common::KitMiniGameManager {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    KitMiniGameManager::ReportWiring(report);
    report.Need("MiniGameCanvas", MiniGameCanvas() != nullptr);
    report.Need("_controller", static_cast<bool>(_controller));
  }

  AsistTheSurgeonMiniGameManager() { _flags.HasFailScreen = true; }

  // The controller's camera and canvas.
  engine::Camera* MiniGameCamera() override;
  engine::Canvas* MiniGameCanvas() override;

  void FinishFromController(bool isSuccess);

  // The variant index received before activation (every variant plays the first level entry).
  int LevelIndex() const { return _levelIndex; }

  // Set with the scene.
  engine::Weak<Controller> _controller;
  // Before a win is reported, or before the second chance opens.
  float _finishAnimDelay = 1.0f;

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override {}

 private:
  int _levelIndex = 0;
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
