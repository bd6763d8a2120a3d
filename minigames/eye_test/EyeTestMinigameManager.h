#pragma once
// The eye-test mini-game: plays the level set-up at the variant index, which
// drives the lenses, hammer and glasses stages and reports through Instance.
// It cannot be failed.
#include <vector>

#include "minigames/common/ManagerStyles.h"
#include "platform/engine/Object.h"

class GenericInputHandler;

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestLevelManager;

class EyeTestMinigameManager : public Common::KitMiniGameManager,
                               public Common::InstanceHolder<EyeTestMinigameManager> {
 public:
  static constexpr float FinishDelay = 1.0f;

  // The Success haptic, then the win.
  void Finish();
  // For scene events; no code calls it.
  void SendStage() { StageCompleted(true); }

  EyeTestLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

  // Set with the scene.
  engine::Weak<GenericInputHandler> _inputHandler;
  std::vector<engine::Weak<EyeTestLevelManager>> _levels;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

 private:
  engine::Weak<EyeTestLevelManager> _currentLevel;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
