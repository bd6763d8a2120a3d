/*
 * Turns vertical drags into a lever arm's movement and the opening of two jaws. Init slides the
 * tool in and only then hooks the input; OnDragged moves the arm's target angle and, on downward
 * drags, turns the jaws and the extra parts, while Update eases the arm toward its target. The
 * first jaw to reach its upper limit raises the behaviour's OnComplete, which leads to Dispose.
 * Dispose unhooks the input, opens both jaws fully, slides the tool out and then raises
 * OnResolvePhaseComplete.
 */
#include "minigames/bear_trap/BearTrapResolverController.h"

#include <cmath>
#include <utility>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/Angles.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

using engine::Vector3;
using MiniGameSystem::Managers::VibrationManager;

using Common::SignedAngles;

Vector3 BearTrapResolverController::PartBase::SetRotateWithAxis(float amount) const {
  engine::GameObject* piece = _piece.Get();
  // The step starts from the piece's present angle, which may be partway through a tween, and not
  // from the last target.
  Vector3 angles = piece ? SignedAngles(piece->transform().localEulerAngles()) : Vector3{0.0f, 0.0f, 0.0f};
  const int axis = static_cast<int>(_rotateAxis);
  // At 10 degrees, a step of 2 gives 12; with an upper limit of 11 it gives 11, which Rotate then
  // takes as complete.
  angles[axis] = engine::Clamp(angles[axis] + amount, _angleMinClamp, _angleMaxClamp);
  return angles;
}

void BearTrapResolverController::PartBase::Rotate(float amount, float time, const std::function<void()>& onComplete) {
  if (_isCompleted) return;
  engine::GameObject* piece = _piece.Get();
  if (!piece) return;
  // Each drag event starts a new tween, so the previous one must go or two would turn the same
  // piece.
  engine::Tween::Cancel(*piece, _tweenId);
  const Vector3 angles = SetRotateWithAxis(_isReverse ? -amount : amount);
  // The tween is stored before the callback, so an open rotation started by it replaces this one.
  _tweenId = engine::Tween::RotateLocal(*piece, angles, time).SetEase(engine::EaseType::OutBack).Id();
  // The test uses the target angle, so the part completes when the drag asks for the limit, before
  // the piece has visibly arrived there.
  if (angles[static_cast<int>(_rotateAxis)] >= _angleMaxClamp) {
    _isCompleted = true;
    if (onComplete) onComplete();
  }
}

void BearTrapResolverController::PartBase::CompleteRotation(float time, std::function<void()> onComplete) {
  // Fully open: later drags no longer turn it.
  _isCompleted = true;
  engine::GameObject* piece = _piece.Get();
  if (!piece) {
    // A missing piece still reports completion, so the steps waiting on it go ahead.
    if (onComplete) onComplete();
    return;
  }
  engine::Tween::Cancel(*piece, _tweenId);
  auto tween = engine::Tween::RotateLocal(*piece, _completedRotation, time).SetEase(engine::EaseType::OutBack);
  if (onComplete) tween.SetOnComplete(std::move(onComplete));
  _tweenId = tween.Id();
}

void BearTrapResolverController::ResolverBehaviour::ResolveTrapParts(float amount, float time) {
  // Capturing this is fine because Rotate calls the callback before it returns and does not keep
  // it.
  const auto complete = [this] { OnComplete.Raise(); };
  _leftPart.Rotate(amount, time, complete);
  // If the left jaw has just completed, Dispose has already run inside that call and marked this
  // jaw completed too, so this call returns at once and leaves its opening tween alone.
  _rightPart.Rotate(amount, time, complete);
}

void BearTrapResolverController::ResolverBehaviour::FinishResolve(float time, std::function<void()> onComplete) {
  // Only the left jaw carries the callback, so the follow-up steps run once for the pair.
  _rightPart.CompleteRotation(time, {});
  // The callback runs after the tween, so it takes copies and a weak trap reference and does not
  // rely on this object.
  engine::Weak<engine::GameObject> trap = _trap;
  const Vector3 out = _outPosition;
  const float outTime = _outTime;
  _leftPart.CompleteRotation(time, [trap, out, outTime, onComplete = std::move(onComplete)] {
    if (engine::GameObject* t = trap.Get()) {
      engine::Tween::Move(*t, out, outTime).SetOnComplete([trap] {
        if (engine::GameObject* gone = trap.Get()) gone->SetActive(false);
      });
    }
    // Runs as the trap starts to move out, without waiting for outTime, so the tool and the trap
    // leave together.
    if (onComplete) onComplete();
  });
}

float BearTrapResolverController::Dampen() const {
  return Common::DampenStep(_dampenFactor, engine::Time::deltaTime());
}

void BearTrapResolverController::Init(GenericInputHandler& input) {
  _inputHandler = &input;
  gameObject().SetActive(true);
  // Saved before the tween moves the tool, as Dispose sends it back here.
  _outPosition = transform().position();
  engine::Weak<BearTrapResolverController> self(this);
  engine::Tween::Move(gameObject(), _initPosition, _initTime).SetOnComplete([self] {
    BearTrapResolverController* c = self.Get();
    GenericInputHandler* handler = c ? c->_inputHandler.Get() : nullptr;
    if (!handler) return;
    engine::Transform* arm = c->_rotateObject.Get();
    // Starting from the arm's present angles keeps Update from swinging it as soon as it is
    // enabled.
    c->_targetAngle = arm ? SignedAngles(arm->localEulerAngles()) : Vector3{0.0f, 0.0f, 0.0f};
    c->_isDisabled = false;
    handler->OnDrag.Add(c, &BearTrapResolverController::OnDragged);
    handler->OnRelease.Add(c, &BearTrapResolverController::OnReleased);
    handler->OnSelect.Add(c, &BearTrapResolverController::OnSelected);
    c->_resolverBehaviour.OnComplete.Add(c, &BearTrapResolverController::Dispose);
    // The haptic starts with the stage itself, before any press.
    c->StartContinuous();
  });
}

void BearTrapResolverController::StartContinuous() {
  // Ends a haptic that is already running, such as the one from Init when the first press arrives.
  CheckContinuous();
  VibrationManager::ContinuousHaptic(0.1f, 1.0f, 99.0f);
  _isContinuous = true;
}

void BearTrapResolverController::CheckContinuous() {
  if (!_isContinuous) return;
  VibrationManager::StopContinuousHaptic();
  _isContinuous = false;
}

void BearTrapResolverController::OnSelected(engine::PointerEventData& /*data*/) { StartContinuous(); }
void BearTrapResolverController::OnReleased(engine::PointerEventData& /*data*/) { CheckContinuous(); }

void BearTrapResolverController::OnDragged(engine::PointerEventData& data) {
  if (_isDisabled) return;
  const float dy = data.delta.y;
  _targetAngle.x = engine::Clamp(_targetAngle.x + dy * _armStepValue, _angleMinClamp, _angleMaxClamp);
  // Only downward drags open the jaws; upward ones just bring the arm back for another stroke.
  // With the default step of 0.01, a dy of -50 asks each jaw for 0.5 degrees.
  if (dy < 0.0f) {
    const float t = Dampen();
    VibrationManager::UpdateContinuousHaptic(engine::Clamp01(_armStepValue * std::abs(dy)), 1.0f);
    _resolverBehaviour.ResolveTrapParts(std::abs(dy) * _trapStepValue, t);
    for (RotatePart& part : _rotateParts) part.Rotate(std::abs(dy) * _resolverStepValue, t, {});
  } else {
    VibrationManager::UpdateContinuousHaptic(0.1f, 1.0f);
  }
  // The tutorial ends once the arm has touched both ends.
  if (_targetAngle.x <= _angleMinClamp && _isFirstOnMin) {
    // Each end counts once, so resting or returning there does not add to the tutorial count.
    _isFirstOnMin = false;
    SetTutorialFinishCount(_tutorialCount + 1);
  } else if (_targetAngle.x >= _angleMaxClamp && _isFirstOnMax) {
    _isFirstOnMax = false;
    SetTutorialFinishCount(_tutorialCount + 1);
  }
}

void BearTrapResolverController::SetTutorialFinishCount(int count) {
  _tutorialCount = count;
  // Two means one touch of each end, in either order.
  if (_tutorialCount == 2) OnTutorialFinish.Raise();
}

void BearTrapResolverController::DampenRotate() {
  engine::Transform* arm = _rotateObject.Get();
  if (!arm) return;
  // Eases from the current rotation by the frame's damping step, so the arm trails the target
  // angle that the drags set.
  arm->SetLocalRotation(engine::Slerp(arm->localRotation(), engine::Euler(_targetAngle), Dampen()));
}

void BearTrapResolverController::Update() {
  if (!_isDisabled) DampenRotate();
}

void BearTrapResolverController::Dispose() {
  // Stops both the arm easing in Update and any further drag handling while the exit plays.
  _isDisabled = true;
  _resolverBehaviour.OnComplete.Remove(this, &BearTrapResolverController::Dispose);
  if (GenericInputHandler* handler = _inputHandler.Get()) {
    handler->OnDrag.Remove(this, &BearTrapResolverController::OnDragged);
    handler->OnRelease.Remove(this, &BearTrapResolverController::OnReleased);
    handler->OnSelect.Remove(this, &BearTrapResolverController::OnSelected);
  }
  // The release handler has just been removed, so the haptic has to be stopped here.
  CheckContinuous();
  engine::Weak<BearTrapResolverController> self(this);
  _resolverBehaviour.FinishResolve(_resolveFinishTime, [self] {
    BearTrapResolverController* c = self.Get();
    if (!c) return;
    // Only after the jaws have opened does the tool return to where Init found it, again over
    // _initTime.
    engine::Tween::Move(c->gameObject(), c->_outPosition, c->_initTime).SetOnComplete([self] {
      BearTrapResolverController* done = self.Get();
      if (!done) return;
      // Raised once the tool is back out, so the level brings in the roller after this one has
      // left.
      done->OnResolvePhaseComplete.Raise();
      done->gameObject().SetActive(false);
    });
  });
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
