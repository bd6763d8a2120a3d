/*
 * Carries one lens between its place in the case, the finger and the slot in the frame. A touch
 * starts a short pick-up whose end sets _isSelected; from then on drags shift _targetPosition and
 * Update eases the lens after it, until Fit takes over near the slot or a release sends it back.
 * Init has to run before the first touch, because it records where a release returns to. Once
 * fitted, _isDisabled shuts out touches and Update for good.
 */
#include "minigames/eye_test/EyeTestGlassController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/eye_test/EyeTestDrag.h"
#include "minigames/eye_test/EyeTestMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

using engine::Tween;
using engine::Vector3;
using MiniGameSystem::Managers::VibrationManager;

engine::Camera* EyeTestGlassController::Cam() const {
  EyeTestMinigameManager* manager = EyeTestMinigameManager::Instance.Get();
  return manager ? manager->MiniGameCamera() : nullptr;
}

void EyeTestGlassController::Init() {
  _targetPosition = _startPosition = transform().localPosition();
  if (const engine::Transform* parent = _parent.Get()) _startRotation = parent->eulerAngles();
}

void EyeTestGlassController::InputSetActive(bool active) {
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(active);
}

// With holdAfter the lens counts as held only when the move ends. Cancelling the earlier move
// first matters for a quick tap: a release after 0.1 s of the 0.15 s stops the pick-up before it
// can mark the lens as held.
void EyeTestGlassController::MoveTo(Vector3 localPosition, bool holdAfter) {
  Tween::Cancel(_moveTween);
  engine::TweenDescr move = Tween::MoveLocal(gameObject(), localPosition, HoldSeconds);
  if (holdAfter) {
    engine::Weak<EyeTestGlassController> self(this);
    move.SetOnComplete([self] {
      if (self) self->_isSelected = true;
    });
  }
  _moveTween = move.Id();
}

void EyeTestGlassController::TiltTo(Vector3 worldEuler) {
  engine::Transform* parent = _parent.Get();
  if (!parent) return;
  Tween::Cancel(_tiltTween);
  _tiltTween = Tween::Rotate(parent->gameObject(), worldEuler, HoldSeconds).Id();
}

void EyeTestGlassController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  if (_isDisabled) return;
  // The lens is picked up where it is, even on its way back to the case. The move to its own
  // position therefore works as the hold delay and replaces any return move.
  _targetPosition = transform().localPosition();
  MoveTo(_targetPosition, true);
  TiltTo(_targetRotation);
}

void EyeTestGlassController::OnObjectDragged(engine::PointerEventData& data) {
  if (_isDisabled || !_isSelected) return;
  // The 2 sends the finger's vertical movement to local z. With a step of 0.01, 30 pixels add 0.3
  // to the target before clamping.
  DragTarget(_targetPosition, data.delta, static_cast<const EyeTestGlassSettings&>(*this), 2);
}

void EyeTestGlassController::OnObjectReleased(engine::PointerEventData& /*data*/) {
  if (_isDisabled) return;
  // Cleared before the return move starts, otherwise Update would keep pulling the lens to the
  // drag target against the tween.
  _isSelected = false;
  TiltTo(_startRotation);
  MoveTo(_startPosition, false);
}

void EyeTestGlassController::Update() {
  if (!_isSelected || _isDisabled) return;
  const engine::Transform* slot = _glassFitPosition.Get();
  // World positions are compared because the lens's local position only has meaning under its own
  // parent. The return after Fit keeps FollowTarget from moving the lens in the same frame.
  if (slot && engine::Distance(transform().position(), slot->position()) < _fitDistance) {
    Fit();
    return;
  }
  FollowTarget(transform(), _targetPosition, _refVel, _dampenFactor);
}

void EyeTestGlassController::Fit() {
  engine::Transform* slot = _glassFitPosition.Get();
  if (!slot) return;
  InputSetActive(false);
  // Set before the tweens start, so the next Update cannot call Fit again and a late release
  // cannot send the lens back to the case.
  _isDisabled = true;
  Tween::Cancel(_moveTween);
  const Vector3 kept = transform().localEulerAngles();
  engine::Weak<EyeTestGlassController> self(this);
  Tween::Value(gameObject(), 0.0f, FitTiltDegrees, FitSeconds).SetOnUpdate([self, kept](float x) {
    if (self) self->transform().SetLocalEulerAngles({x, kept.y, kept.z});
  });
  engine::Weak<engine::Transform> fit(slot);
  _moveTween = Tween::Move(gameObject(), slot->position(), FitSeconds)
                   .SetOnComplete([self, fit] {
                     EyeTestGlassController* lens = self.Get();
                     if (!lens) return;
                     VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
                     // Reparenting keeps the world pose and comes before the event, so listeners
                     // find the lens already under its slot.
                     if (engine::Transform* at = fit.Get()) lens->transform().SetParent(at, true);
                     lens->OnGlassFit.Raise();
                   })
                   .Id();
}

void EyeTestGlassController::ReportWiring(Common::WiringReport& report) {
  report.Need("_collider", static_cast<bool>(_collider));
  report.Need("_glassFitPosition", static_cast<bool>(_glassFitPosition));
  report.Need("_parent", static_cast<bool>(_parent));
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
