/*
 * Sends a trigger only when the wanted state differs from the stored flag; the flag changes even
 * without an animator, so IsOn tells what was last asked for.
 */
#include "minigames/fix_my_varicosis/ToolVisual.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

void ToolVisual::Anim_On() {
  if (_isParentAnimatorOn) return;
  _isParentAnimatorOn = true;
  if (engine::Animator* animator = _parentAnimator.Get()) animator->SetTrigger(_onTrigger);
}

void ToolVisual::Anim_Off() {
  if (!_isParentAnimatorOn) return;
  _isParentAnimatorOn = false;
  if (engine::Animator* animator = _parentAnimator.Get()) animator->SetTrigger(_offTrigger);
}

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
