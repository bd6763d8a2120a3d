/*
 * Turns one-finger input into the motion of the magnet, its tilt and the camera pivot. Drag only
 * computes targets; Update moves the transforms towards them and, during a hold, passes the tip's
 * position to the coin. _isMoving gates all of this: InitController sets it and the coin's finish
 * clears it for good. InitController must run first, as it reads the rest positions and makes the
 * subscriptions.
 */
#include "minigames/money_magnet/MoneyMagnet_MagnetController.h"

#include <algorithm>

#include "minigames/money_magnet/MoneyMagnetChain.h"
#include "minigames/money_magnet/MoneyMagnet_CoinController.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetCollision.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::MoneyMagnet {

namespace {

// Where `value` sits between the middle of its bounds (0) and the upper bound (1).
// Bounds that meet leave no room to move: the position reads as the middle.
float ShareOfHalfRange(float value, float lower, float upper) {
  // With bounds 1 and 5 the middle is 3 and the half range 2, so a value of 4 gives 0.5 and a
  // value of 1 gives -1.
  const float mid = (lower + upper) / 2.0f;
  const float half = upper - mid;
  return half != 0.0f ? (value - mid) / half : 0.0f;
}

}  // namespace

void MoneyMagnet_MagnetController::InitController() {
  if (engine::Transform* control = _controlObject.Get()) {
    // Drag adds to this target, so it has to begin at the rest position or the first drag would
    // make the magnet jump.
    _initialPos = _targetPos = control->localPosition();
    // Read from the control object, yet Update applies it to _rotateObject until the first drag
    // replaces it.
    _initialRot = _targetRot = control->localEulerAngles();
  }
  if (engine::Transform* pivot = _cameraRotateObject.Get()) _targetCamPos = pivot->localPosition();
  if (MoneyMagnet_CoinController* coin = _coin.Get()) {
    coin->InitMoney();
    coin->Finished.Add(this, &MoneyMagnet_MagnetController::FinishLevel);
  }
  _coinHold = false;
  _isMoving = true;
  if (MoneyMagnet_MagnetCollision* collision = _collision.Get()) {
    collision->CoinHold.Add(this, [this] { _coinHold = true; });
    collision->CoinReleased.Add(this, [this] { _coinHold = false; });
  }
  // Input is connected only here, so touches during the level's start delay do not move the
  // magnet.
  if (MoneyMagnet_InputManager* input = _input.Get()) {
    input->OnSelect.Add(this, &MoneyMagnet_MagnetController::Select);
    input->OnRelease.Add(this, &MoneyMagnet_MagnetController::Release);
    input->OnDrag.Add(this, &MoneyMagnet_MagnetController::Drag);
  }
}

void MoneyMagnet_MagnetController::Select() {
  if (!_isMoving) return;
  if (MoneyMagnet_MagnetCollision* collision = _collision.Get()) collision->SetCollision(true);
}

void MoneyMagnet_MagnetController::Release() {
  if (!_isMoving) return;
  // Cleared by hand because SetCollision(false) raises no CoinReleased. The coin keeps its last
  // target and comes to rest there.
  _coinHold = false;
  if (MoneyMagnet_MagnetCollision* collision = _collision.Get()) collision->SetCollision(false);
}

void MoneyMagnet_MagnetController::Drag(engine::Vector2 delta) {
  if (!_isMoving) return;
  // The clamped value is what gets stored, so dragging past an edge builds up no excess and the
  // magnet answers at once when the finger turns back. Each lower bound must not exceed its upper
  // one, as std::clamp requires.
  _targetPos.x = std::clamp(_targetPos.x + delta.x * _deltaToWorld, _leftClamp, _rightClamp);
  _targetPos.y = std::clamp(_targetPos.y + delta.y * _deltaToWorld, _downClamp, _upClamp);
  _xLerpValue = ShareOfHalfRange(_targetPos.x, _leftClamp, _rightClamp);
  _yLerpValue = ShareOfHalfRange(_targetPos.y, _downClamp, _upClamp);
  // The share runs from -1 to 1, so the tilt reaches _rotateClamp degrees at the right edge, its
  // negative at the left and 0 in the middle.
  _targetRot = {0, 0, _rotateClamp * _xLerpValue};
  // An absolute local position, not an offset from where the pivot started, so the pivot is
  // expected to rest at its parent's origin.
  _targetCamPos = {0, _camUpClamp * _yLerpValue, 0};
}

void MoneyMagnet_MagnetController::Update() {
  if (!_isMoving) return;
  const float dt = engine::Time::deltaTime();
  if (engine::Transform* control = _controlObject.Get())
    StageBased::FollowLocalTarget(*control, _targetPos, dt, _smoothTime);
  if (engine::Transform* pivot = _cameraRotateObject.Get())
    StageBased::FollowLocalTarget(*pivot, _targetCamPos, dt, _smoothTime);
  // Runs after the magnet has moved, so the coin's target is the tip's position in this frame. It
  // is a world position, as MoveMoney expects; the coin itself moves later, in its physics step.
  if (_coinHold)
    if (MoneyMagnet_CoinController* coin = _coin.Get())
      if (engine::Transform* hang = _targetMoneyPos.Get()) coin->MoveMoney(hang->position());
  // Set directly without smoothing, unlike the two positions above.
  if (engine::Transform* rotate = _rotateObject.Get()) rotate->SetLocalEulerAngles(_targetRot);
}

void MoneyMagnet_MagnetController::FinishLevel(bool isSuccess) {
  // Cleared before the event goes out, so no further input or following disturbs the exit
  // animation, which plays on a win and on a loss.
  _isMoving = false;
  if (engine::Animator* animator = _magnetAnimator.Get()) animator->SetTrigger("Exit");
  FinishGame.Raise(isSuccess);
}

// The code above skips missing references, so this list is where an unlinked one is named.
void MoneyMagnet_MagnetController::ReportWiring(Common::WiringReport& report) {
  report.Need("_input", static_cast<bool>(_input));
  report.Need("_coin", static_cast<bool>(_coin));
  report.Need("_controlObject", static_cast<bool>(_controlObject));
  report.Need("_targetMoneyPos", static_cast<bool>(_targetMoneyPos));
  report.Need("_collision", static_cast<bool>(_collision));
  report.Need("_magnetAnimator", static_cast<bool>(_magnetAnimator));
  report.Need("_rotateObject", static_cast<bool>(_rotateObject));
  report.Need("_cameraRotateObject", static_cast<bool>(_cameraRotateObject));
}

}  // namespace MiniGames::MoneyMagnet
