/*
 * Turns two separate snaps into one stage completion. Each pole's OnSnap runs CheckSnaps, which
 * stops both poles' input once both are snapped and raises OnPolesConnect; PolesConnected passes
 * that on as OnStageCompleted. InitializeScene makes these links, and after _arrowsDelay shows the
 * hints and reparents the poles.
 */
#include "minigames/electricity_grounding/ElectroPoleStageController.h"

#include "minigames/electricity_grounding/ElectroPoleController.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

void ElectropoleMasterController::InitPoles() {
  for (ElectroPoleController* pole : {_leftPole.Get(), _rightPole.Get()})
    if (pole) pole->OnSnap.Add(this, &ElectropoleMasterController::CheckSnaps);
}

void ElectropoleMasterController::CheckSnaps() {
  ElectroPoleController* left = _leftPole.Get();
  ElectroPoleController* right = _rightPole.Get();
  // The states are read afresh, not counted, because a snapped pole can be lifted again: left on,
  // left lifted, right on gives false and true, and nothing ends.
  if (!left || !right || !left->SnapCondition() || !right->SnapCondition() || _forOnce) return;
  // Latched before the event, so a CheckSnaps call made by a listener returns early.
  _forOnce = true;
  left->StopInput();
  right->StopInput();
  OnPolesConnect.Raise();
}

void ElectropoleMasterController::DeParentButton() {
  // Kept inside the game so that it goes with it.
  engine::Transform* button = buttonTransform.Get();
  if (button && _looseParent) button->SetParent(_looseParent.Get(), true);
}

void ElectroPoleStageController::InitializeScene() {
  if (engine::Animator* man = _manAnimator.Get()) man->SetTrigger(SecondStage);
  if (engine::Animator* tool = _toolAnimator.Get()) tool->SetTrigger(Intro);
  ElectropoleMasterController* poles = electropoleMasterController.Get();
  if (poles) {
    poles->InitPoles();
    // Has to precede CheckSnaps below, which may raise the event at once.
    poles->OnPolesConnect.Add(this, &ElectroPoleStageController::PolesConnected);
    // The poles take touches from the level's start: both may be on already.
    poles->CheckSnaps();
  }
  engine::Weak<ElectroPoleStageController> self(this);
  engine::Tween::DelayedCall(gameObject(), _arrowsDelay, [self] {
    ElectroPoleStageController* stage = self.Get();
    if (!stage) return;
    for (engine::GameObject* hint : {stage->_rightArrow.Get(), stage->_leftArrowArrow.Get()})
      if (hint) hint->SetActive(true);
    // Loose from the animated tool, but kept inside the game so they go with it.
    engine::Transform* gameRoot = stage->_looseParent.Get();
    for (engine::Transform* pole : {stage->_rightPole.Get(), stage->_leftPole.Get()})
      if (pole && gameRoot) pole->SetParent(gameRoot, true);
  });
}

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
