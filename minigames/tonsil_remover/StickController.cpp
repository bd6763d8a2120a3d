/*
 * Adds up swipe steps into a progress from 0 to 1 that poses the tongue and the stick together.
 * Initilize opens the input, and reaching _animationEndRate closes it and hands over to the
 * StickBehaviour on the same object.
 */
#include "minigames/tonsil_remover/StickController.h"

#include <algorithm>

#include "minigames/tonsil_remover/ToolStageAnimation.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

void StickController::Initilize() {
  _stageRunning = true;
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &StickController::Drag);
  if (engine::Animator* stick = _stickAnim.Get()) stick->SetTrigger(TonsilRemoverClips::StickMovement);
}

void StickController::Drag(engine::PointerEventData& data) {
  if (!_stageRunning) return;
  // With a maximum of 0.05, a delta of -30 gives +0.05 and one of +30 gives -0.05, so a full press
  // takes at least 20 events. The maximum must not be negative, or the clamp's bounds would cross.
  const float step = std::clamp(-data.delta.y, -_maximumMovementSpeed, _maximumMovementSpeed);
  SetAnimationProgress(std::clamp(_animationProgress + step, 0.0f, 1.0f));
  if (_animationProgress >= _animationEndRate) {
    // Cleared before completing, so a drag that still arrives cannot complete the stage again.
    _stageRunning = false;
    CompleteStickStage();
  }
}

void StickController::SetAnimationProgress(float progress) {
  _animationProgress = progress;
  if (engine::Animator* tongue = _tongueAnim.Get()) tongue->SetFloat(TonsilRemoverClips::Progress, progress);
  if (engine::Animator* stick = _stickAnim.Get()) stick->SetFloat(TonsilRemoverClips::Progress, progress);
}

void StickController::CompleteStickStage() {
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Remove(this, &StickController::Drag);
  if (auto* behaviour = GetComponent<StickBehaviour>()) behaviour->LevelEndCycleStart();
}

void StickController::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_tongueAnim", static_cast<bool>(_tongueAnim));
  report.Need("_stickAnim", static_cast<bool>(_stickAnim));
}

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
