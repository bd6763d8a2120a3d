/*
 * Watches the paint counter while the hand spreads gel and decides when the stage ends. Update
 * shows the progress and starts the final countdown, while the hand's release and select events
 * end the stage early or start and stop a second countdown. These routes meet in ExitHand, and
 * _stageFinished keeps them from ending the stage twice.
 */
#include "minigames/baby_detector/BabyDetector_SpreadStage.h"

#include "minigames/baby_detector/BabyDetector_SpreadHand.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BabyDetector {

int BabyDetector_SpreadStage::Count() const {
  const engine::paint::ChangeCounter* counter = _painterCounter.Get();
  // A missing counter reads as 0, so no progress is made.
  return counter ? counter->Count() : 0;
}

void BabyDetector_SpreadStage::SetBlendValue(float value) {
  _blendValue = value;
  if (engine::SkinnedMeshRenderer* gel = _blendedGelObject.Get()) gel->SetBlendShapeWeight(0, value);
}

void BabyDetector_SpreadStage::StartStage() {
  if (BabyDetector_SpreadHand* hand = _hand.Get()) {
    hand->InitHand();
    hand->HandReleased.Add(this, &BabyDetector_SpreadStage::HandReleased);
    hand->HandSelected.Add(this, &BabyDetector_SpreadStage::HandSelected);
  }
  _stageRunning = true;
}

void BabyDetector_SpreadStage::Update() {
  if (!_stageRunning) return;
  // With 300 as enough, a count of 150 gives a weight of 50. Exactly 300 gives 100 but does not
  // yet end the stage, as the test below is strict.
  const int count = Count();
  const int enough = _counterEnoughValue;
  // The gel shows the share spread so far; it passes 100 once the threshold is exceeded.
  SetBlendValue(enough > 0 ? static_cast<float>(count) / static_cast<float>(enough) * 100.0f : 100.0f);
  if (count > enough) {
    _readyToEnd = true;
    FinishStage();
  }
}

void BabyDetector_SpreadStage::FinishStage() {
  // Update calls this every frame past the threshold; the stored tween id stops the countdown from
  // being restarted.
  if (_stageFinished) return;
  // Once: the exit comes 2 s after the count first passed the threshold.
  if (_finishTween != 0) return;
  _finishTween = engine::Tween::DelayedCall(gameObject(), exitDelay, [this] {
                   if (!_stageFinished) ExitHand();
                 }).Id();
}

void BabyDetector_SpreadStage::HandReleased() {
  if (_stageFinished) return;
  if (_readyToEnd) {
    ExitHand();
    return;
  }
  // With the default thresholds, a release at 200 starts the wait, while one at 150 does nothing.
  if (Count() <= _secondCounterEnoughValue) return;
  engine::Tween::Cancel(secondTween);
  secondTween = engine::Tween::DelayedCall(gameObject(), exitDelay, [this] {
                  if (!_stageFinished) ExitHand();
                }).Id();
}

void BabyDetector_SpreadStage::HandSelected() {
  // A new touch stops only the wait begun by a release; the countdown in _finishTween keeps
  // running.
  engine::Tween::Cancel(secondTween);
  secondTween = 0;
}

void BabyDetector_SpreadStage::ExitHand() {
  // Both countdowns are dropped, since either may still be pending when the other route ends the
  // stage. The callers check _stageFinished, as this method does not.
  engine::Tween::Cancel(_finishTween);
  engine::Tween::Cancel(secondTween);
  _stageFinished = true;
  StagedCompleted.Raise();
  if (BabyDetector_SpreadHand* hand = _hand.Get()) hand->ExitHand();
}

}  // namespace MiniGames::BabyDetector
