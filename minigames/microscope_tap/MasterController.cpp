/*
 * Opens one stage by its index in play order: 0 at the start, then the index each finished stage's
 * link passes in. A bad index is logged and a stage that is gone is skipped.
 */
#include "minigames/microscope_tap/MasterController.h"

#include "platform/engine/Log.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

void MasterController::InitializeStage(int index) {
  if (index < 0 || index >= static_cast<int>(_stageControllers.size())) {
    engine::Debug::LogErrorFormat("MicroscopeTap MasterController: no stage {} of {}", index, _stageControllers.size());
    return;
  }
  if (BacteriumStageController* stage = _stageControllers[static_cast<std::size_t>(index)].Get())
    stage->InitializeScene();
}

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
