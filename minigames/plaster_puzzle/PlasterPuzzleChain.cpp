/*
 * Leads the level from the bandages to the T-shirt and on to the win. InitLevel must run first: it
 * stores the gameplay, hands the level to the controller and ties the T-shirt stage's completion
 * to FinishLevel. FinishStage starts that stage, and the gameplay's OnLevelFinished plays the win
 * before it raises FinishGameplay.
 */
#include "minigames/plaster_puzzle/PlasterPuzzleChain.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_GameController.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_TshirtStage.h"
#include "platform/anim/Animator.h"

namespace MiniGames::PlasterPuzzle {

using MiniGameSystem::Managers::VibrationManager;

void PlasterPuzzle_Gameplay::ReportWiring(Common::WiringReport& report) {
  StageGameplay::ReportWiring(report);
  report.NeedAll("_winAnimators", _winAnimators);
}

void PlasterPuzzle_Gameplay::OnLevelFinished(bool isSuccess) {
  for (auto& animator : _winAnimators)
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Win");
  // The result is captured by value, since this method has returned long before the delayed call
  // runs.
  Common::After(*this, winSeconds, [isSuccess](PlasterPuzzle_Gameplay& self) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    self.FinishGameplay.Raise(isSuccess);
  });
}

void PlasterPuzzle_Level::InitLevel(StageBased::StageGameplay& gameplay) {
  // Another kind of gameplay gives null here, and FinishLevel then does nothing.
  _gamePlay = dynamic_cast<PlasterPuzzle_Gameplay*>(&gameplay);
  if (PlasterPuzzle_GameController* controller = _controller.Get()) controller->InitController(*this);
  if (PlasterPuzzle_TshirtStage* stage = _tshirtStage.Get())
    stage->StageCompleted.Add(this, &PlasterPuzzle_Level::FinishLevel);
}

void PlasterPuzzle_Level::FinishStage() {
  // Keeps a continuous haptic from the bandages from running on into the T-shirt stage.
  VibrationManager::StopContinuousHaptic();
  if (PlasterPuzzle_TshirtStage* stage = _tshirtStage.Get()) stage->StartStage();
}

void PlasterPuzzle_Level::FinishLevel() {
  if (PlasterPuzzle_Gameplay* gameplay = _gamePlay.Get()) gameplay->FinishLevel(true);
}

void PlasterPuzzle_Level::ReportWiring(Common::WiringReport& report) {
  report.Need("_controller", static_cast<bool>(_controller));
  report.Need("_tshirtStage", static_cast<bool>(_tshirtStage));
}

}  // namespace MiniGames::PlasterPuzzle
