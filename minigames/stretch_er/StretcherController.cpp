/*
 * Runs the stretcher from the first touch to a win or a crash. InitStretcher subscribes to touches
 * only; the first one starts the forward tween and the serum and adds the drag and release
 * handlers. Those handlers just store a target and the last drag, and Update eases the runner
 * towards them each frame. canMove gates drags, updates and both endings, so whichever ending
 * comes first shuts out the other.
 */
#include "minigames/stretch_er/StretcherController.h"

#include <cmath>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/OwnTweens.h"
#include "minigames/stretch_er/SerumController.h"
#include "minigames/stretch_er/StretchERMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

namespace {

void Trigger(const engine::Weak<engine::Animator>& animator, std::string_view name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace

void StretcherController::InitStretcher() {
  if (GenericInputHandler* input = _inputManager.Get())
    input->OnSelect.Add(this, &StretcherController::OnObjectSelected);
  // canMove is true from the start, so Update eases towards this target even before the first
  // touch. Taking the runner's own place keeps it still until a drag.
  if (engine::Transform* runner = _runnerObject.Get()) _targetPos = runner->localPosition();
}

void StretcherController::OnObjectSelected(engine::PointerEventData& /*pointer*/) {
  // Later touches only set the finger flag. Running StartMove again would add the handlers twice
  // and start a second forward tween.
  if (!isGameStarted) {
    isGameStarted = true;
    StartMove();
    Trigger(_stretcherAnimator, "Move");
    Trigger(_serumAnimator, "Move");
    Trigger(_doctorAnimator, "Move");
  }
  isFingerDown = true;
}

void StretcherController::StartMove() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Add(this, &StretcherController::Move);
    input->OnRelease.Add(this, &StretcherController::OnObjectRelease);
  }
  const engine::Transform* end = _endpos.Get();
  // Linear easing keeps the pace even: 140 units in 35 seconds is 4 per second. Without an end
  // marker the target is the present z, so the stretcher stays where it is.
  engine::Tween::MoveZ(gameObject(), end ? end->position().z : transform().position().z, _runSeconds)
      .SetEase(engine::EaseType::Linear);
  canMove = true;
  if (SerumController* serum = _serumController.Get()) serum->StartSerum();
}

void StretcherController::Move(engine::PointerEventData& pointer) {
  if (!canMove) return;
  UpdateRunnerObjectPos(pointer);
  lastDelta = pointer.delta;
}

void StretcherController::UpdateRunnerObjectPos(engine::PointerEventData& pointer) {
  const engine::Transform* runner = _runnerObject.Get();
  if (!runner) return;
  const engine::Vector3 at = runner->localPosition();
  // Each drag counts from where the runner is now, not from the previous target. At x 1.5 a drag
  // of 50 pixels adds 50 * 0.02 = 1, and the resulting 2.5 is clamped to 2.
  _targetPos = {engine::Clamp(at.x + pointer.delta.x * _horizontalSpeed, _minX, _maxX), at.y, at.z};
}

void StretcherController::OnObjectRelease(engine::PointerEventData& /*pointer*/) {
  isFingerDown = false;
  lastDelta = {0.0f, 0.0f};
}

void StretcherController::Update() {
  if (!canMove) return;
  UpdateLookAtPos();
  MoveTargetWithLerp();
}

void StretcherController::UpdateLookAtPos() {
  engine::Transform* runner = _runnerObject.Get();
  engine::Transform* lookAt = _lookAtPoint.Get();
  if (!runner || !lookAt) return;
  // lastDelta2 holds the drag that last turned the look-at point. After a 10 pixel drag is applied
  // the two are equal, so without a new drag the next frame clears lastDelta and the point starts
  // back.
  if (isFingerDown) {
    const engine::Vector2 gap = lastDelta - lastDelta2;
    // No drag since the delta was last applied: a finger held still does not turn.
    if (gap.x * gap.x + gap.y * gap.y < 1e-10f) lastDelta = {0.0f, 0.0f};
  }
  const float d = lastDelta.x;
  engine::Vector3 point = lookAt->localPosition();
  if (std::abs(d) > _stillDelta && isFingerDown) {
    lastDelta2 = lastDelta;
    // The point may go one unit further out than the runner, so a runner at the edge of its range
    // can still turn outwards.
    point.x = engine::Clamp(point.x + d * _rotateSpeed, _minX - 1.0f, _maxX + 1.0f);
    lookAt->SetLocalPosition(point);
  } else {
    // Returns to straight ahead of the runner at 0.05 per call, so a gap of one unit closes in 20
    // updates.
    lookAt->SetLocalPosition(engine::MoveTowards(point, {runner->localPosition().x, point.y, point.z}, _retakeSpeed));
  }
  const engine::Quaternion heading = engine::LookRotation(lookAt->position() - runner->position());
  // Turns by a share of the remaining angle: a frame of 0.02 seconds covers 0.02 * 5, a tenth of
  // it.
  runner->SetRotation(engine::Slerp(runner->rotation(), heading, engine::Time::deltaTime() * _headingSharpness));
}

// _velocity carries the smoothing's speed from one frame to the next, so it must not be reset in
// between.
void StretcherController::MoveTargetWithLerp() {
  if (engine::Transform* runner = _runnerObject.Get())
    runner->SetLocalPosition(
        engine::SmoothDamp(runner->localPosition(), _targetPos, _velocity, _lerpSens, engine::Time::deltaTime()));
}

void StretcherController::CancelOwnTweens() {
  // Only the game's own: the host's and other screens' tweens run on.
  StretchERMiniGameManager* manager = _miniGameManager.Get();
  Common::CancelTweensUnder(manager ? manager->gameObject() : gameObject());
}

void StretcherController::WinGame() {
  if (!canMove) return;
  CancelOwnTweens();
  Trigger(_doctorAnimator, "Win");
  Trigger(_stretcherAnimator, "Stop");
  Trigger(_serumAnimator, "Stop");
  canMove = false;
  // The win is reported at once, as the manager adds its own WinDelay; the crash does its waiting
  // in StopMovement.
  if (StretchERMiniGameManager* manager = _miniGameManager.Get()) manager->FinishGame(true);
}

void StretcherController::StopMovement() {
  if (!canMove) return;
  // Must come before the delayed call below, which is tied to this object and would otherwise be
  // cancelled along with the forward move.
  CancelOwnTweens();
  // The callback keeps a weak reference, so a manager destroyed during the delay is simply
  // skipped.
  engine::Weak<StretchERMiniGameManager> manager = _miniGameManager;
  engine::Tween::DelayedCall(gameObject(), _loseDelay, [manager] {
    if (StretchERMiniGameManager* m = manager.Get()) m->FinishGame(false);
  });
  Trigger(_doctorAnimator, "Lose");
  Trigger(_stretcherAnimator, "Stop");
  Trigger(_serumAnimator, "Stop");
  canMove = false;
}

void StretcherController::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_miniGameManager", static_cast<bool>(_miniGameManager));
  report.Need("_serumController", static_cast<bool>(_serumController));
  report.Need("_runnerObject", static_cast<bool>(_runnerObject));
  report.Need("_lookAtPoint", static_cast<bool>(_lookAtPoint));
  report.Need("_doctorAnimator", static_cast<bool>(_doctorAnimator));
  report.Need("_stretcherAnimator", static_cast<bool>(_stretcherAnimator));
  report.Need("_serumAnimator", static_cast<bool>(_serumAnimator));
  report.Need("_endpos", static_cast<bool>(_endpos));
}

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
