#pragma once
// The stretcher run's mini-game: starts the stretcher once active, finishes a
// won run and offers the base's second chance for a crashed one. Every level
// plays the one corridor.
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/Object.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

class StretcherController;

class StretchERMiniGameManager : public Common::KitMiniGameManager {
 public:
  static constexpr float WinDelay = 1.0f;

  StretchERMiniGameManager() { _flags.HasFailScreen = true; }

  engine::Weak<StretcherController> stretcherController;

  // A win closes the level; a crash opens the second chance.
  void FinishGame(bool isSuccess);
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnJustAfterMiniGameActivated() override;
};

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
