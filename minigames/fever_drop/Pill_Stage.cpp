/*
 * Runs the pill stage from its opening animations to completion. StartStage triggers the woman's
 * animators, schedules the hand and listens for the pourer's StageCompleted, which leads to
 * ExitHand and, after a delay, to CompleteStage. _stageRunning marks the time between the two.
 */
#include "minigames/fever_drop/Pill_Stage.h"

#include "minigames/fever_drop/PillStage_DoctorHand.h"
#include "minigames/fever_drop/PillStage_Pourer.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FeverDrop {

namespace {
void FireOn(engine::Weak<engine::Animator>& animator, const char* trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
}  // namespace

void Pill_Stage::StartStage() {
  FireOn(_womanBody, "LastStage");
  FireOn(_womanMouth, "LastStage");
  engine::Tween::DelayedCall(gameObject(), handDelay, [this] {
    if (PillStage_DoctorHand* hand = _hand.Get()) hand->InitHand();
  });
  if (PillStage_Pourer* pourer = _pourer.Get()) pourer->StageCompleted.Add(this, &Pill_Stage::ExitHand);
  _stageRunning = true;
}

void Pill_Stage::ExitHand() {
  // A second call would schedule another closing sequence and complete the stage twice, so only
  // the first call after StartStage passes.
  if (!_stageRunning) return;
  _stageRunning = false;
  if (PillStage_DoctorHand* hand = _hand.Get()) hand->ExitHand();
  engine::Tween::DelayedCall(gameObject(), exitSeconds, [this] {
    FireOn(_womanBody, "Final_Happy");
    FireOn(_womanMouth, "Final_Happy");
    CompleteStage();
  });
}

}  // namespace MiniGames::FeverDrop
