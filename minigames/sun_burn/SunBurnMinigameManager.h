#pragma once
// The mini-game of the sunburn treatment (a level-list style manager): the
// treatment at the level index, modulo the list, is instantiated under it and
// started with the game's input; each stage lights a segment of the stage bar,
// and the finish plays the camera's end and closes the game 1.5 s later.
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/ManagerStyles.h"
#include "minigames/sun_burn/SunBurnLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

class SunBurnMinigameManager : public Common::LevelListStyle<SunBurnMinigameManager, SunBurnLevelManager> {
 public:
  engine::Weak<GenericInputHandler> _inputHandler;
  std::vector<engine::Weak<engine::Animator>> _barAnimators;  // one stage bar segment a stage
  engine::Weak<engine::Animator> _camAnim;
  engine::Weak<engine::GameObject> _barParent;

  // Lights the next segment of the stage bar, while one is left.
  void StageSuccessBarAnim();
  void Finish();
  // Nothing calls it: the level reports its own stages.
  void SendStage() { StageCompleted(true); }

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
