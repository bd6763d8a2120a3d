#include "minigames/hand_cleaning/HandCleaning_SoapStage.h"

#include "minigames/hand_cleaning/HandCleaning_DirtObject.h"
#include "minigames/hand_cleaning/HandCleaning_SoapHand.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/painting/MeshPainting.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HandCleaning {

void HandCleaning_SoapStage::StartStage() {
  if (HandCleaning_SoapHand* hand = _soapHand.Get())
    hand->HandReleased.Add(this, &HandCleaning_SoapStage::HandReleased);
  engine::Tween::DelayedCall(gameObject(), tuning.introSeconds, [this] {
    for (auto& dirt : _dirts)
      if (HandCleaning_DirtObject* d = dirt.Get()) d->DirtWashed.Add(this, &HandCleaning_SoapStage::OneMoreDirtWashed);
    if (HandCleaning_SoapHand* hand = _soapHand.Get()) hand->Init();
    _stageRunning = true;
  });
}

bool HandCleaning_SoapStage::CountBelow(float value) const {
  const engine::sdk::ChangeCounter* counter = _counter.Get();
  return counter && counter->HasMeasured() && static_cast<float>(counter->Count()) < value;
}

void HandCleaning_SoapStage::Update() {
  if (!_stageRunning) return;
  if (!CountBelow(tuning._changeCounterEnoughValue)) return;
  if (_destroyedDirtCount < tuning.washedShare * static_cast<float>(_dirts.size())) return;
  _stageRunning = false;
  engine::Tween::DelayedCall(gameObject(), tuning.endDelay, [this] { DisposeController(); });
}

void HandCleaning_SoapStage::HandReleased() {
  if (!_stageRunning || !CountBelow(tuning._changeCounterFirstEnoughValue)) return;
  _stageRunning = false;
  DisposeController();
}

void HandCleaning_SoapStage::DisposeController() {
  for (auto& dirt : _dirts)
    if (HandCleaning_DirtObject* d = dirt.Get()) d->DestroyDirt();
  HandCleaning_SoapHand* hand = _soapHand.Get();
  if (hand) {
    hand->Dispose();
    engine::Tween::MoveLocal(hand->gameObject(), {0, 0, 0}, tuning.handBackSeconds).SetOnComplete([this] {
      if (engine::Animator* dispenser = _ejectSoapAnimator.Get()) dispenser->SetTrigger("Next");
    });
  }
  engine::Tween::DelayedCall(gameObject(), tuning.completeDelay, [this] {
    if (engine::Animator* right = _rightHandAnimator.Get()) right->SetTrigger("Next");
    if (engine::Animator* left = _leftHandAnimator.Get()) left->SetTrigger("Next");
    CompleteStage();
  });
}

}  // namespace MiniGames::HandCleaning
