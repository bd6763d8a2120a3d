/*
 * Wires the squeeze input to the bottle and passes the bottle's completion on as the stage's own.
 * The bottle is initialised before its handlers are added, so the first reading finds it armed.
 */
#include "minigames/baby_detector/BabyDetector_BottleStage.h"

#include "minigames/baby_detector/BabyDetector_BottleBehaviour.h"
#include "minigames/baby_detector/BabyDetector_BottleInput.h"

namespace MiniGames::BabyDetector {

void BabyDetector_BottleStage::StartStage() {
  BabyDetector_BottleBehaviour* bottle = _bottle.Get();
  // Without a bottle nothing is subscribed, and this stage never raises StagedCompleted.
  if (!bottle) return;
  bottle->InitBottle();
  if (BabyDetector_BottleInput* input = _input.Get()) {
    input->OnDragging.Add(bottle, &BabyDetector_BottleBehaviour::MoveCap);
    input->OnRelease.Add(bottle, &BabyDetector_BottleBehaviour::Release);
  }
  bottle->BottleCompleted.Add(this, [this] { StagedCompleted.Raise(); });
}

void BabyDetector_BottleStage::EndStage() {
  if (BabyDetector_BottleInput* input = _input.Get()) input->gameObject().SetActive(false);
}

}  // namespace MiniGames::BabyDetector
