/*
 * Ends the level in two steps: OnLastStageEnded starts the camera's exit and enables the face's
 * animator, then a delayed call finishes the level through the gameplay after exitDelay.
 */
#include "minigames/reflex/ReflexChain.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/stage_based/StageGameplay.h"
#include "platform/anim/Animator.h"

namespace MiniGames::Reflex {

void Reflex_Level::OnLastStageEnded() {
  // A stray completion after the last stage must not start a second exit.
  if (_exitScheduled) return;
  _exitScheduled = true;
  if (engine::Animator* camera = _camAnimator.Get()) camera->SetTrigger("Exit");
  if (engine::Animator* face = _girlFace.Get()) face->SetEnabled(true);
  Common::After(*this, exitDelay, [](Reflex_Level& level) {
    if (StageBased::StageGameplay* gameplay = level._gameplay.Get()) gameplay->FinishLevel(true);
  });
}

void Reflex_Level::ReportWiring(Common::WiringReport& report) {
  // The base reports its own references first; this class adds just the face.
  StageLevelOf::ReportWiring(report);
  report.Need("_girlFace", static_cast<bool>(_girlFace));
}

}  // namespace MiniGames::Reflex
