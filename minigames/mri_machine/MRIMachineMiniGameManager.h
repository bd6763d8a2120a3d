#pragma once
// The MRI game's mini-game: starts the controller after activation and then
// its first stage; reports the controller's two stages and wins when it
// finishes. It cannot be failed.
#include "minigames/common/ManagerStyles.h"
#include "minigames/mri_machine/Controller.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

class MRIMachineMiniGameManager : public Common::ControllerStyle<Controller> {
 protected:
  void OnJustAfterMiniGameActivated() override {
    ControllerStyle::OnJustAfterMiniGameActivated();
    if (Controller* controller = _controller.Get()) controller->StartFirstStage();
  }
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
