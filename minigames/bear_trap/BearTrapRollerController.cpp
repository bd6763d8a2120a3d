/*
 * Moves, tilts and spins a massage roller from drag input. Init slides the parent object in and
 * then hooks the input; OnDragged updates the clamped targets, the spin and the massage state, and
 * Update eases the parent toward those targets. The roller behaviour counts healed wounds and its
 * event calls Dispose, which unhooks everything, slides the parent out and raises
 * OnStonePhaseComplete.
 */
#include "minigames/bear_trap/BearTrapRollerController.h"

#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/Angles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

using engine::Vector3;
using MiniGameSystem::Managers::VibrationManager;

float BearTrapRollerController::Dampen() const { return Common::DampenStep(_dampenFactor, engine::Time::deltaTime()); }

void BearTrapRollerController::Init(GenericInputHandler& input, int /*blendCount*/) {
  _inputHandler = &input;
  engine::Transform* parent = _parent.Get();
  if (!parent) return;
  parent->gameObject().SetActive(true);
  // Taken before the entry tween, as Dispose returns the parent to this position.
  _outPosition = parent->position();
  engine::Weak<BearTrapRollerController> self(this);
  engine::Tween::Move(parent->gameObject(), _initPosition, _initTime).SetOnComplete([self] {
    BearTrapRollerController* c = self.Get();
    engine::Transform* p = c ? c->_parent.Get() : nullptr;
    GenericInputHandler* handler = c ? c->_inputHandler.Get() : nullptr;
    if (!p || !handler) return;
    // The targets start at the pose reached by the tween, so the first Update does not pull the
    // roller elsewhere.
    c->_targetPosition = p->position();
    c->_targetAngle = Common::SignedAngles(p->localEulerAngles());
    // Update stays idle until now, so the smoothing does not compete with the entry tween.
    c->_isDisabled = false;
    handler->OnDrag.Add(c, &BearTrapRollerController::OnDragged);
    handler->OnSelect.Add(c, &BearTrapRollerController::OnSelected);
    handler->OnRelease.Add(c, &BearTrapRollerController::OnReleased);
    if (BearTrapRollerBehaviour* behaviour = c->_rollerBehaviour.Get())
      behaviour->OnBlendsComplete.Add(c, &BearTrapRollerController::Dispose);
  });
}

bool BearTrapRollerController::IsOnClampEdge() const {
  const engine::Transform* parent = _parent.Get();
  // With no parent the roller counts as on the edge, which turns off vibration, massage and spin.
  if (!parent) return true;
  // The smoothing only ever comes close to a limit, so a roller parked there counts as on it.
  const float y = parent->position().y;
  // With an upper limit of 1.0 and the tolerance of 0.001, a y of 0.9995 counts as on the edge.
  return y <= _minYClamp + ClampEdgeTolerance || y >= _maxYClamp - ClampEdgeTolerance;
}

void BearTrapRollerController::OnDragged(engine::PointerEventData& data) {
  const engine::Vector2 delta = data.delta;
  _targetPosition.y += delta.y * _posStepValue;
  _targetAngle.z += delta.x * _rotStepValue;
  _rotateAngle = delta.y * _rotateAmount;
  // The target itself is clamped, so dragging past an end builds up no excess that must be dragged
  // back first.
  _targetPosition.y = engine::Clamp(_targetPosition.y, _minYClamp, _maxYClamp);
  _targetAngle.z = engine::Clamp(_targetAngle.z, _angleMinClamp, _angleMaxClamp);
  // Judged by the parent's actual position, not the target, so the roller still massages while it
  // is travelling toward an end.
  const bool onEdge = IsOnClampEdge();
  if (!onEdge) {
    // Time adds up only on drag events away from the edges. With events 0.016 apart and the
    // default interval of 0.02, the first reaches 0.016 and the second 0.032, which plays a pulse
    // and resets the timer.
    _vibrationDragTime += engine::Time::deltaTime();
    if (_vibrationDragTime >= _vibrationInterval) {
      _vibrationDragTime = 0.0f;
      PlayVibration();
    }
  }
  if (BearTrapRollerBehaviour* behaviour = _rollerBehaviour.Get()) {
    // Massaging needs both a fast enough vertical drag, in either direction, and a roller away
    // from the ends; a sideways drag alone only tilts it.
    if (std::abs(delta.y) >= _deltaThreshold && !onEdge)
      behaviour->StartMassage();
    else
      behaviour->StopMassage();
  }
}

void BearTrapRollerController::OnReleased(engine::PointerEventData& /*data*/) {
  // No drag event follows a release to clear the massage state, so it is cleared here.
  if (BearTrapRollerBehaviour* behaviour = _rollerBehaviour.Get()) behaviour->StopMassage();
}

void BearTrapRollerController::PlayVibration() {
  // Even counts give a rigid pulse and odd ones a soft pulse, so the two alternate.
  VibrationManager::Vibrate(_vibrationCount % 2 == 0 ? VibrationManager::HapticTypes::RigidImpact
                                                     : VibrationManager::HapticTypes::SoftImpact);
  ++_vibrationCount;
}

void BearTrapRollerController::DampenMove() {
  engine::Transform* parent = _parent.Get();
  if (!parent) return;
  // _refVel carries the smoothing velocity from one frame to the next and must not be changed
  // elsewhere while the roller moves.
  parent->SetPosition(
      engine::SmoothDamp(parent->position(), _targetPosition, _refVel, Dampen(), engine::Time::deltaTime()));
}

void BearTrapRollerController::DampenRotate() {
  engine::Transform* parent = _parent.Get();
  if (!parent) return;
  parent->SetLocalRotation(engine::Slerp(parent->localRotation(), engine::Euler(_targetAngle), Dampen()));
}

void BearTrapRollerController::RotateRoller(float amount) {
  // Spins only the drum about its x axis; position and tilt belong to the parent.
  if (engine::Transform* drum = _roller.Get()) drum->Rotate({amount, 0.0f, 0.0f});
}

void BearTrapRollerController::Update() {
  if (_isDisabled) return;
  DampenMove();
  DampenRotate();
  // The drum stands still at the ends, where the roller no longer travels along the leg.
  RotateRoller(IsOnClampEdge() ? 0.0f : _rotateAngle);
}

void BearTrapRollerController::Dispose() {
  // Update must stop before the exit tween, or it would pull the parent back toward the last
  // target.
  _isDisabled = true;
  BearTrapRollerBehaviour* behaviour = _rollerBehaviour.Get();
  if (behaviour) behaviour->OnBlendsComplete.Remove(this, &BearTrapRollerController::Dispose);
  if (GenericInputHandler* handler = _inputHandler.Get()) {
    handler->OnDrag.Remove(this, &BearTrapRollerController::OnDragged);
    handler->OnSelect.Remove(this, &BearTrapRollerController::OnSelected);
    handler->OnRelease.Remove(this, &BearTrapRollerController::OnReleased);
  }
  // Drag and release handlers are gone by now, so nothing else would end the massage.
  if (behaviour) behaviour->StopMassage();
  engine::Transform* parent = _parent.Get();
  if (!parent) return;
  engine::Weak<BearTrapRollerController> self(this);
  engine::Tween::Move(parent->gameObject(), _outPosition, _initTime).SetOnComplete([self] {
    BearTrapRollerController* c = self.Get();
    if (!c) return;
    // The level starts the sock stage from this event, after the roller has slid out.
    c->OnStonePhaseComplete.Raise();
    if (engine::Transform* p = c->_parent.Get()) p->gameObject().SetActive(false);
  });
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
