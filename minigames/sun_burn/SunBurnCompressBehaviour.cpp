/*
 * Drives the compress with one finger: a press lowers and squashes the pad, a drag shifts and
 * tilts the whole tool, and a release lifts the pad again. _isDisabled ties these together: it
 * clears when the pad has landed, and while it is set both CalculateMovement and Update return at
 * once. Tweens move the pad object, while Update eases the tool's own transform towards the
 * targets. SunBurnCompressPad works apart from this and passes trigger contacts on to the wound.
 */
#include "minigames/sun_burn/SunBurnCompressBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/sun_burn/SunBurnWoundedTrigger.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

using MiniGameSystem::Managers::VibrationManager;

void SunBurnCompressBehaviour::OnArrived() {
  if (GenericInputHandler* input = _inputHandler.Get()) {
    input->OnDrag.Add(this, &SunBurnCompressBehaviour::CalculateMovement);
    input->OnSelect.Add(this, &SunBurnCompressBehaviour::OnSelected);
    input->OnRelease.Add(this, &SunBurnCompressBehaviour::OnReleased);
  }
  // Taken in local space because Update eases the local position, although the move-in itself ran
  // in world space.
  _targetPosition = transform().localPosition();
  _targetAngle = _startRotation;
  // Disabled until the first press is down.
}

void SunBurnCompressBehaviour::Unsubscribe() {
  if (GenericInputHandler* input = _inputHandler.Get()) {
    input->OnDrag.Remove(this, &SunBurnCompressBehaviour::CalculateMovement);
    input->OnSelect.Remove(this, &SunBurnCompressBehaviour::OnSelected);
    input->OnRelease.Remove(this, &SunBurnCompressBehaviour::OnReleased);
  }
}

void SunBurnCompressBehaviour::Squash(float to) {
  engine::SkinnedMeshRenderer* mesh = _meshRenderer.Get();
  engine::GameObject* pad = _meshObject.Get();
  if (!mesh || !pad) return;
  engine::Weak<engine::SkinnedMeshRenderer> held(mesh);
  // Starts from the mesh's present weight, so a squash cut short carries on without a jump. The
  // delay makes the shape change end together with the pad's move: with a ready time of 0.5 s and
  // a shape time of 0.2 s it waits 0.3 s.
  engine::Tween::Value(*pad, mesh->GetBlendShapeWeight(0), to, _shapeChangeTime)
      .SetDelay(_readyTime - _shapeChangeTime)
      .SetOnUpdate([held](float w) {
        if (engine::SkinnedMeshRenderer* m = held.Get()) m->SetBlendShapeWeight(0, w);
      });
}

void SunBurnCompressBehaviour::OnSelected(engine::PointerEventData& /*data*/) {
  engine::GameObject* pad = _meshObject.Get();
  if (!pad) return;
  // The pad's move and its squash both run as tweens on this object. Cancelling has to come before
  // Squash, or it would stop the new squash too.
  engine::Tween::Cancel(*pad);
  Squash(_targetShape);
  engine::Weak<SunBurnCompressBehaviour> self(this);
  engine::Tween::MoveLocalY(*pad, _usePosition, _readyTime).SetOnComplete([self] {
    SunBurnCompressBehaviour* compress = self.Get();
    if (!compress) return;
    if (engine::ParticleSystem* puff = compress->_puffParticle.Get()) puff->Play();
    // Dragging is enabled on landing rather than on the press, so the tool does not follow the
    // finger while the pad is still in the air.
    compress->_isDisabled = false;
    VibrationManager::Vibrate(engine::sdk::HapticTypes::SoftImpact);
  });
}

void SunBurnCompressBehaviour::OnReleased(engine::PointerEventData& /*data*/) {
  engine::GameObject* pad = _meshObject.Get();
  if (!pad) return;
  engine::Tween::Cancel(*pad);
  engine::Tween::MoveLocalY(*pad, _unUsePosition, _readyTime);
  // Set at once rather than when the lift ends, so the tool stops following as soon as the finger
  // is up.
  _isDisabled = true;
  Squash(_defaultShape);
}

void SunBurnCompressBehaviour::CalculateMovement(engine::PointerEventData& data) {
  if (_isDisabled) return;
  // The target itself is clamped, so a drag past the limit stores no excess and turning back takes
  // effect immediately. Sideways drag moves the tool; vertical drag tilts it about x.
  _targetPosition.x = engine::Clamp(_targetPosition.x + data.delta.x * _moveStepValue, _xMinClamp, _xMaxClamp);
  _targetAngle.x = engine::Clamp(_targetAngle.x + data.delta.y * _rotateStepValue, _rotateMinClamp, _rotateMaxClamp);
}

void SunBurnCompressBehaviour::Update() {
  if (_isDisabled) return;
  engine::Transform& t = transform();
  t.SetLocalPosition(SmoothTowards(t.localPosition(), _targetPosition, _refVel, _dampenFactor));
  t.SetLocalRotation(engine::Slerp(t.localRotation(), engine::Euler(_targetAngle), SmoothFactor(_dampenFactor)));
}

void SunBurnCompressBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_meshObject", static_cast<bool>(_meshObject));
  report.Need("_meshRenderer", static_cast<bool>(_meshRenderer));
  report.Need("_puffParticle", static_cast<bool>(_puffParticle));
}

void SunBurnCompressPad::OnTriggerEnter(engine::Collider& other) {
  // Colliders without a SunBurnWoundedTrigger are ignored.
  if (auto* wound = other.GetComponent<SunBurnWoundedTrigger>()) wound->TriggerEvent(TriggerState::Enter);
}

void SunBurnCompressPad::OnTriggerExit(engine::Collider& other) {
  if (auto* wound = other.GetComponent<SunBurnWoundedTrigger>()) wound->TriggerEvent(TriggerState::Exit);
}

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
