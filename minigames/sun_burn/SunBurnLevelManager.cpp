/*
 * Runs the treatment as a sequence of tools, one for each entry of _stageControllers. StartStage
 * prepares the wound and sends in the current tool; the wound's completion event then leads to
 * StageCompleted, which puts the tool away and either schedules the next stage or finishes the
 * game. The index, the stage state and the current tool have to advance together, since the wound
 * is given the state while the tool comes from the list.
 */
#include "minigames/sun_burn/SunBurnLevelManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/sun_burn/SunBurnBehaviourBase.h"
#include "minigames/sun_burn/SunBurnMinigameManager.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

void SunBurnLevelManager::Init(SunBurnMinigameManager& manager) {
  GenericInputHandler* input = manager._inputHandler.Get();
  if (!input) {
    engine::Debug::LogError("SunBurn: no input handler; the treatment cannot start");
    return;
  }
  Init(*input);
}

void SunBurnLevelManager::Init(GenericInputHandler& inputHandler) {
  _inputHandler = &inputHandler;
  _currentStageState = StageState::Compress;
  _stageIndex = 0;
  if (_stageControllers.empty()) return;
  _currentSunBurnBehaviourBase = _stageControllers[0];
  Common::After(*this, _waitStartAnim, [](SunBurnLevelManager& level) {
    // Subscribed once for the whole treatment, and before the first stage starts so that its
    // completion is heard.
    if (SunBurnWoundedBehaviour* wounded = level._wounded.Get())
      wounded->OnStageCompleted.Add(&level, &SunBurnLevelManager::StageCompleted);
    level.StartStage();
  });
}

void SunBurnLevelManager::StartStage() {
  if (SunBurnWoundedBehaviour* wounded = _wounded.Get()) wounded->InitNextStage(_currentStageState);
  SunBurnBehaviourBase* tool = _currentSunBurnBehaviourBase.Get();
  GenericInputHandler* input = _inputHandler.Get();
  if (tool && input) tool->Init(*input);
}

void SunBurnLevelManager::StageCompleted() {
  if (SunBurnBehaviourBase* tool = _currentSunBurnBehaviourBase.Get()) tool->Dispose();
  ++_stageIndex;
  SunBurnMinigameManager* manager = SunBurnMinigameManager::Instance.Get();
  if (manager) {
    manager->StageSuccessBarAnim();
    manager->StageCompleted(true);
  }
  // The index has already been raised: with three tools the first two completions give 1 and 2 and
  // go on, and the third gives 3 and ends the game, without a stage score.
  if (_stageIndex < static_cast<int>(_stageControllers.size())) {
    if (manager) manager->GainScore(_stageScore, {});
    Common::After(*this, _stageWait, [](SunBurnLevelManager& level) {
      level._currentSunBurnBehaviourBase = level._stageControllers[static_cast<std::size_t>(level._stageIndex)];
      // The state simply steps by one, so the tools must be listed in the order of StageState,
      // beginning with Compress.
      level._currentStageState = static_cast<StageState>(static_cast<int>(level._currentStageState) + 1);
      level.StartStage();
    });
    return;
  }
  // This is only scheduled here; with a positive delay the wound's Dispose and the manager's
  // Finish below run before FinishAnim.
  Common::After(*this, _finishAnimDelay, [](SunBurnLevelManager& level) {
    if (SunBurnWoundedBehaviour* wounded = level._wounded.Get()) wounded->FinishAnim();
  });
  if (SunBurnWoundedBehaviour* wounded = _wounded.Get()) wounded->Dispose();
  if (manager) manager->Finish();
}

void SunBurnLevelManager::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_stageControllers", _stageControllers);
  report.Need("_wounded", static_cast<bool>(_wounded));
}

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
