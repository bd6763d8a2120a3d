#pragma once
// The game's levels: one patient set-up per mini-game level, installed before
// the game is activated.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class BugBehaviour;
class BugSprayController;
class BugTherapyGameplayManager;
class WoundBehaviour;

class BugTherapyLevelManager : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_gameplayManager", static_cast<bool>(_gameplayManager));
    report.Need("_woundBehaviour", static_cast<bool>(_woundBehaviour));
    report.Need("_sprayController", static_cast<bool>(_sprayController));
    if (_levelData.empty()) report.Need("_levelData", false);
    for (const LevelData& level : _levelData) {
      report.Need("_levelData.LevelObject", static_cast<bool>(level.LevelObject));
      report.Need("_levelData.BugBehaviour", static_cast<bool>(level.BugBehaviour));
      report.Need("_levelData.Wound", static_cast<bool>(level.Wound));
    }
  }

  struct LevelData {
    // Inactive until installed.
    engine::Weak<engine::GameObject> LevelObject;
    engine::Weak<::MiniGames::BugTherapy_Minigame::BugTherapyScripts::BugBehaviour> BugBehaviour;
    engine::Weak<engine::SkinnedMeshRenderer> Wound;
  };

  BugTherapyLevelManager() : Component(NoUpdates{}) {}

  std::vector<LevelData> _levelData;
  engine::Weak<BugTherapyGameplayManager> _gameplayManager;
  engine::Weak<WoundBehaviour> _woundBehaviour;
  engine::Weak<BugSprayController> _sprayController;

  // An index outside the table wraps round it (with a warning), so every level
  // of the level list plays some set-up. Returns the entry installed, -1 for none.
  int Install(int levelIndex);

  int InstalledLevel() const { return _installedLevel; }

 private:
  int _installedLevel = -1;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
