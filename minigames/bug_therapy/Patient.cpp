/*
 * Activates the bug when the entry clip's event arrives by name; other event names return false
 * and leave the bug as it is.
 */
#include "minigames/bug_therapy/Patient.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

void Patient::OnEnterAnimationComplete() {
  if (engine::GameObject* bug = _bug.Get()) bug->SetActive(true);
}

bool Patient::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& /*arg*/) {
  if (function != EnterAnimationCompleteEvent) return false;
  OnEnterAnimationComplete();
  return true;
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
