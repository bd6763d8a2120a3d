#pragma once
// The mini-game of the nurse's interview (a level-list style manager): the
// interview at the level index, modulo the list, is instantiated under it and
// started with the game's answer buttons; its end finishes the game with
// success 1 s later. Its four flags come with the template.
#include <vector>

#include "minigames/common/ManagerStyles.h"
#include "minigames/nurse_interview/NurseLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

class NurseButtonHandler;

class NurseInterviewMinigameManager : public Common::LevelListStyle<NurseInterviewMinigameManager, NurseLevelManager> {
 public:
  std::vector<engine::Weak<NurseButtonHandler>> _buttonHandlers;
  engine::Weak<engine::GameObject> buttonsParent;

  const std::vector<engine::Weak<NurseButtonHandler>>& ButtonHandlers() const { return _buttonHandlers; }
  // Nothing calls it: every answer reports its own stage.
  void SendStage() { StageCompleted(true); }

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
