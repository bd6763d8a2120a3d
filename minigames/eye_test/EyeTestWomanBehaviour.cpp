/*
 * Turns a stage value into one trigger on the woman's animator, which must be wired to _animator
 * beforehand; while that weak reference is empty, the call is silently dropped.
 */
#include "minigames/eye_test/EyeTestWomanBehaviour.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

void EyeTestWomanBehaviour::PlayWomanAnim(WomanState state) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  switch (state) {
    case WomanState::PhoropterIdle:
      animator->SetTrigger(PhoropterIdleTrigger);
      return;
    case WomanState::Idle:
      animator->SetTrigger(IdleTrigger);
      return;
    case WomanState::Finish:
      animator->SetTrigger(FinishTrigger);
      return;
  }
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
