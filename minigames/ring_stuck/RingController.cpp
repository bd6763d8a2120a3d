/*
 * Turns drag deltas into a twist and a climb of the ring. Move sets the yaw, measures how far it
 * really turned and raises the ring only if both twist and pull pass their thresholds; SetShapes
 * then matches the finger to the new height. At _ringMaxY, RemoveRing shuts input off, sends the
 * ring away and lets the finger deflate. The handlers are live only between Initialize and that
 * removal.
 */
#include "minigames/ring_stuck/RingController.h"

#include <algorithm>
#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/Angles.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

using MiniGameSystem::Managers::VibrationManager;

void RingController::Initialize() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Add(this, &RingController::Move);
    input->OnSelect.Add(this, &RingController::OnObjectSelected);
    input->OnRelease.Add(this, &RingController::OnObjectRelease);
  }
  // A ring that has hardly moved by then lifts with upward drags alone.
  Common::After(*this, _stuckGraceSeconds, [](RingController& ring) {
    // Checked once, when the grace time is up. A straight pull has a twist of 0, which passes the
    // strict test in Move only if _stuckTwistTreshold is negative.
    const engine::GameObject* moving = ring._movingObject.Get();
    if (moving && moving->transform().localPosition().y < ring._stuckBelowY)
      ring._moveXTreshold = ring._stuckTwistTreshold;
  });
}

void RingController::ReleaseFinger() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(this, &RingController::Move);
    input->OnSelect.Remove(this, &RingController::OnObjectSelected);
    input->OnRelease.Remove(this, &RingController::OnObjectRelease);
  }
}

void RingController::Move(engine::PointerEventData& data) {
  engine::GameObject* ring = _movingObject.Get();
  if (!ring || _removed) return;
  engine::Transform& t = ring->transform();

  // The twist. The yaw is read signed: a ring turned slightly left is at -1°, not 359°.
  const engine::Vector3 angles = t.eulerAngles();
  const float y0 = Common::SignedAngle(angles.y);
  // With a step of 0.5 and a minimum of -5, a ring at -1 dragged by 10 asks for -6 and stops at
  // -5, a twist of 4.
  const float y1 = std::clamp(y0 - data.delta.x * _rotationStepSize, _rotationMin, _rotationMax);
  t.SetEulerAngles({angles.x, y1, angles.z});
  // Measured after the clamp: pushing on against a bound gives 0, so while the threshold is not
  // negative the ring must be turned back to climb further.
  const float twist = std::fabs(y0 - y1);

  if (!(twist > _moveXTreshold && data.delta.y > _moveYTreshold)) return;

  engine::Vector3 local = t.localPosition();
  // The climb grows with the gap between twist and pull: a twist of 4 and a pull of 10 give 6
  // steps, equal amounts give none. The absolute value keeps a twist larger than the pull from
  // lowering the ring.
  local.y += std::fabs(twist - data.delta.y) * _stepSize;
  t.SetLocalPosition(local);
  _objectPosition = local;
  engine::Random& random = engine::Random::Shared();
  const float intensity = random.Range(_hapticIntensityMin, _hapticIntensityMax);
  const float sharpness = random.Range(_hapticSharpnessMin, _hapticSharpnessMax);
  VibrationManager::TransientVibration(intensity, sharpness);
  SetShapes(local.y);
  if (local.y >= _ringMaxY) RemoveRing();
}

void RingController::SetShapes(float ringY) {
  // With an offset of 1 and a span of 4, a ring at y 2 gives 0.75: shape 1 goes to 75 and shape 0
  // to 25. The span must not be 0.
  const float c = std::clamp((ringY + _shapeOffset) / _shapeSpan, 0.0f, 1.0f);
  for (engine::Weak<engine::SkinnedMeshRenderer>* weak : {&_blendShape, &_blendShapeSecond})
    if (engine::SkinnedMeshRenderer* shape = weak->Get()) shape->SetBlendShapeWeight(1, 100.0f * c);
  // The third mesh takes part in shape 0 only.
  for (engine::Weak<engine::SkinnedMeshRenderer>* weak : {&_blendShape, &_blendShapeSecond, &_blendShapeOverRing})
    if (engine::SkinnedMeshRenderer* shape = weak->Get()) shape->SetBlendShapeWeight(0, 100.0f * (1.0f - c));
}

void RingController::RemoveRing() {
  // Flag and handlers go before the tweens start, so no later drag can move the ring against its
  // flight or remove it twice.
  _removed = true;
  ReleaseFinger();
  if (engine::GameObject* ring = _movingObject.Get()) {
    engine::Weak<engine::GameObject> weakRing(ring);
    // Copied so that the callback needs nothing from this controller, only the ring, which it
    // holds weakly.
    const float awayX = _awayX, awaySeconds = _awaySeconds, awayDelay = _awayDelay;
    engine::Tween::MoveLocalY(*ring, _offY, _offSeconds).SetOnComplete([weakRing, awayX, awaySeconds, awayDelay] {
      if (engine::GameObject* r = weakRing.Get()) engine::Tween::MoveLocalX(*r, awayX, awaySeconds).SetDelay(awayDelay);
    });
  }
  // Raised as the flight begins, so listeners run while the ring is still moving and the finger
  // has yet to deflate.
  OnRingRemoved.Raise();
  engine::Weak<RingController> self(this);
  engine::Tween::Value(gameObject(), 100.0f, 0.0f, _deflateSeconds)
      .SetEase(engine::EaseType::InBounce)
      .SetOnUpdate([self](float weight) {
        if (!self) return;
        for (engine::Weak<engine::SkinnedMeshRenderer>* weak : {&self->_blendShape, &self->_blendShapeSecond})
          if (engine::SkinnedMeshRenderer* shape = weak->Get()) shape->SetBlendShapeWeight(1, weight);
      });
}

void RingController::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_movingObject", static_cast<bool>(_movingObject));
  report.Need("_blendShape", static_cast<bool>(_blendShape));
  report.Need("_blendShapeSecond", static_cast<bool>(_blendShapeSecond));
  report.Need("_blendShapeOverRing", static_cast<bool>(_blendShapeOverRing));
}

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
