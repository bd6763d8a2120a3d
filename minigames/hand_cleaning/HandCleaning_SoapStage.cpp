/*
 * Runs the soap stage and decides when the hands are clean enough. After the intro it starts the
 * soap hand and counts washed spots; Update and HandReleased then test the remaining grime against
 * a looser and a stricter limit. Whichever passes first clears _stageRunning, so the other cannot
 * end the stage too, and DisposeController clears the leftover spots, sends the hand away and
 * completes the stage.
 */
#include "minigames/hand_cleaning/HandCleaning_SoapStage.h"

#include "minigames/hand_cleaning/HandCleaning_DirtObject.h"
#include "minigames/hand_cleaning/HandCleaning_SoapHand.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HandCleaning {

void HandCleaning_SoapStage::StartStage() {
  if (HandCleaning_SoapHand* hand = _soapHand.Get())
    hand->HandReleased.Add(this, &HandCleaning_SoapStage::HandReleased);
  engine::Tween::DelayedCall(gameObject(), introSeconds, [this] {
    for (auto& dirt : _dirts)
      if (HandCleaning_DirtObject* d = dirt.Get()) d->DirtWashed.Add(this, &HandCleaning_SoapStage::OneMoreDirtWashed);
    if (HandCleaning_SoapHand* hand = _soapHand.Get()) hand->Init();
    _stageRunning = true;
  });
}

bool HandCleaning_SoapStage::CountBelow(float value) { return _count.Below(_counter, value); }

void HandCleaning_SoapStage::Update() {
  if (!_stageRunning) return;
  if (!CountBelow(_changeCounterEnoughValue)) return;
  // With 6 spots and a share of 0.9 the limit is 5.4, so all 6 must be washed; with no spots the
  // test passes at once.
  if (_destroyedDirtCount < washedShare * static_cast<float>(_dirts.size())) return;
  _stageRunning = false;
  engine::Tween::DelayedCall(gameObject(), endDelay, [this] { DisposeController(); });
}

void HandCleaning_SoapStage::HandReleased() {
  // A release during endDelay does nothing, as Update has already cleared _stageRunning.
  if (!_stageRunning || !CountBelow(_changeCounterFirstEnoughValue)) return;
  _stageRunning = false;
  DisposeController();
}

void HandCleaning_SoapStage::DisposeController() {
  for (auto& dirt : _dirts)
    if (HandCleaning_DirtObject* d = dirt.Get()) d->DestroyDirt();
  HandCleaning_SoapHand* hand = _soapHand.Get();
  if (hand) {
    // Dispose comes before the tween, or the hand's own Update would pull against it.
    hand->Dispose();
    engine::Tween::MoveLocal(hand->gameObject(), {0, 0, 0}, handBackSeconds).SetOnComplete([this] {
      if (engine::Animator* dispenser = _ejectSoapAnimator.Get()) dispenser->SetTrigger("Next");
    });
  }
  engine::Tween::DelayedCall(gameObject(), completeDelay, [this] {
    if (engine::Animator* right = _rightHandAnimator.Get()) right->SetTrigger("Next");
    if (engine::Animator* left = _leftHandAnimator.Get()) left->SetTrigger("Next");
    CompleteStage();
  });
}

}  // namespace MiniGames::HandCleaning
