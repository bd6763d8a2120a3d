#pragma once
// The game's mini-game: plays the level at the variant index and wins after the sock.
#include <vector>

#include "minigames/bear_trap/BearTrapLevelManager.h"
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/Object.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

class BearTrapMinigameManager : public Common::KitMiniGameManager,
                                public Common::InstanceHolder<BearTrapMinigameManager> {
 public:
  static constexpr float FinishDelay = 1.0f;

  // The Success haptic, then the win.
  void Finish();
  void SendStage() { StageCompleted(true); }

  BearTrapLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

  // Set with the scene; only the current level stays shown.
  std::vector<engine::Weak<BearTrapLevelManager>> _levels;

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

 private:
  engine::Weak<BearTrapLevelManager> _currentLevel;
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
