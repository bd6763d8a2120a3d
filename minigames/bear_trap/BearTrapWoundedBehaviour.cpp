/*
 * Fires the leg's and the camera's animation moments as named triggers. All four methods go
 * through one helper that does nothing once the animator is gone, so callers need no check of
 * their own.
 */
#include "minigames/bear_trap/BearTrapWoundedBehaviour.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

namespace {
void Trigger(const engine::Weak<engine::Animator>& animator, const char* trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
}  // namespace

void BearTrapWoundedBehaviour::IdleAnim() { Trigger(_animator, IdleTrigger); }
void BearTrapWoundedBehaviour::FinishAnim() { Trigger(_animator, FinishTrigger); }
void BearTrapCamController::RollerTransition() { Trigger(_animator, ToRollerTrigger); }
void BearTrapCamController::FinishAnim() { Trigger(_animator, FinishTrigger); }

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
