/*
 * Plays a tool's entrance and exit triggers in coroutines and raises its completion event after
 * the exit wait; the laser starts its exit on the last destroyed stone.
 */
#include "minigames/tonsil_remover/ToolStageAnimation.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

void ToolStageAnimation::Trigger(std::string_view name) {
  if (engine::Animator* animator = anim.Get()) animator->SetTrigger(name);
}

void ToolStageAnimation::Initilize() { StartCoroutine(StartTheLevelSequence()); }

engine::Routine ToolStageAnimation::StartTheLevelSequence() {
  Trigger(_enter);
  co_await engine::WaitSeconds{enterWait};
}

engine::Routine ToolStageAnimation::EndTheLevel() {
  Trigger(_exit);
  co_await engine::WaitSeconds{exitWait};
  _completed.Raise();
}

void LaserBehaviour::IncreaseDestroyedRockCount() {
  ++currentRockCount;
  // Equality, not at-least, keeps a count beyond the total from starting the exit again.
  if (currentRockCount == totalRockCount) LevelEndCycleStart();
}

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
