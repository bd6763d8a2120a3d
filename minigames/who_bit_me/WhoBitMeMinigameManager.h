#pragma once
// The bite-treatment mini-game (a level-list style manager over the level
// set-ups of its scene): plays the set-up at the variant index, handing it the
// game's one touch input; the level finishes through Finish. It cannot be lost.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/ManagerStyles.h"
#include "platform/engine/Object.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteLevelManager;

class WhoBitMeMinigameManager : public Common::ShownLevelStyle<WhoBitMeMinigameManager, WhoBiteLevelManager> {
 public:
  engine::Weak<GenericInputHandler> _inputHandler;

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
