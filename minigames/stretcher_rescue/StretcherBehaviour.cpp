/*
 * Turns a tap into one move of the stretcher. The tap is only noted and further input switched
 * off; the next physics step measures the room on both sides and picks a slide, a shake or the
 * exit. Slide and shake switch input back on when their tween completes, so moves started by taps
 * do not overlap. The exit leaves it off while the doctor comes and pulls the stretcher away.
 */
#include "minigames/stretcher_rescue/StretcherBehaviour.h"

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts {

namespace {

// Straight to the haptics package: these play with vibration switched off and through the lock.
void Haptic(engine::sdk::HapticTypes type) { engine::sdk::Haptics::Current().Play(type); }

float OnAxis(engine::Vector3 v, bool xAxis) { return xAxis ? v.x : v.z; }

engine::TweenDescr MoveOnAxis(engine::GameObject& object, bool xAxis, float to, float seconds) {
  return xAxis ? engine::Tween::MoveX(object, to, seconds) : engine::Tween::MoveZ(object, to, seconds);
}

}  // namespace

void StretcherBehaviour::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  _touched = true;
  // Switched off here rather than in FixedUpdate, so no second tap gets in before the physics
  // step.
  if (engine::PhysicsRaycaster* input = _input.Get()) input->SetEnabled(false);
}

void StretcherBehaviour::FixedUpdate() {
  if (!_touched) return;
  // Cleared before the early returns below, so one tap is handled at most once.
  _touched = false;
  Haptic(engine::sdk::HapticTypes::RigidImpact);
  const engine::Transform* origin = _originalRay.Get();
  const engine::Transform* forward = _rayDirectionForward.Get();
  const engine::Transform* backward = _rayDirectionBackward.Get();
  if (!origin || !forward || !backward) return;
  const engine::Vector3 from = origin->position();

  engine::RaycastHit hitA;
  engine::RaycastHit hitB;
  // The ray points from the marker through the origin and onwards, so a marker probes the side
  // opposite to it: one at z -1 from the origin sends its ray towards +z. SlideTo subtracts the
  // clearance for this hit, so this ray has to run in the positive direction.
  const bool a =
      engine::Physics::Raycast(from, engine::Normalized(from - forward->position()), hitA, _probeLength, ProbeMask);
  const bool b =
      engine::Physics::Raycast(from, engine::Normalized(from - backward->position()), hitB, _probeLength, ProbeMask);
  // A ray that hits nothing counts as no room, not as endless room, so a slide needs something to
  // stop against.
  const float roomA = a ? std::abs(OnAxis(hitA.point - from, _isOnXAxis)) : 0.0f;
  const float roomB = b ? std::abs(OnAxis(hitB.point - from, _isOnXAxis)) : 0.0f;

  if (roomA < _cantMoveDistance && roomB < _cantMoveDistance) {
    CantMoveShake(_isOnXAxis);
    return;
  }
  // On equal room the second side is taken.
  if (roomA > roomB) {
    const engine::Collider* exit = hitA.collider.Get();
    // The exit counts only for the main stretcher, on the z axis and on the first ray's side, and
    // only when that side has more room.
    if (!_isOnXAxis && _isMainStretcher && exit && exit->gameObject().layer() == ExitLayer) {
      LevelEnd();
      return;
    }
    // The hit is on the obstacle's surface while the target is for the stretcher's own position,
    // so it stops _movementDif short: a hit at 10 with 1.5 gives 8.5.
    SlideTo(OnAxis(hitA.point, _isOnXAxis) - _movementDif);
  } else {
    // Approached from the other side the clearance is added, with difdif as an extra for this
    // direction only.
    SlideTo(OnAxis(hitB.point, _isOnXAxis) + _movementDif + difdif);
  }
}

void StretcherBehaviour::SlideTo(float target) {
  const float at = OnAxis(transform().position(), _isOnXAxis);
  engine::Weak<StretcherBehaviour> self(this);
  // speed is seconds per unit, so a larger value is slower: 0.1 over 5 units takes half a second.
  MoveOnAxis(gameObject(), _isOnXAxis, target, speed * std::abs(at - target))
      .SetEase(engine::EaseType::OutBounce)
      .SetOnComplete([self] {
        if (StretcherBehaviour* s = self.Get()) s->EnableUserInput();
      });
}

void StretcherBehaviour::CantMoveShake(bool _XMovement) {
  Haptic(engine::sdk::HapticTypes::Warning);
  const float at = OnAxis(transform().position(), _XMovement);
  engine::Weak<StretcherBehaviour> self(this);
  MoveOnAxis(gameObject(), _XMovement, at + _shakeDistance, speed * _shakeDistance * _shakeLengthFactor)
      .SetEase(engine::EaseType::Shake)
      .SetOnComplete([self] {
        if (StretcherBehaviour* s = self.Get()) s->EnableUserInput();
      });
}

void StretcherBehaviour::EnableUserInput() {
  Haptic(engine::sdk::HapticTypes::SoftImpact);
  if (engine::PhysicsRaycaster* input = _input.Get()) input->SetEnabled(true);
}

void StretcherBehaviour::LevelEnd() {
  // Raised before the doctor is looked up, so the level completes even without one.
  LevelCompleted.Raise();
  engine::GameObject* doctor = _Doctor.Get();
  if (!doctor) return;
  const float z = transform().position().z;
  engine::Tween::MoveZ(*doctor, z + _doctorReach, _doctorComeSeconds).SetDelay(_doctorComeDelay);
  engine::Weak<StretcherBehaviour> self(this);
  // Waits for the approach's delay plus its duration, so the pull starts as the doctor arrives.
  // The doctor is looked up again since it may be gone by then.
  engine::Tween::DelayedCall(gameObject(), _doctorComeDelay + _doctorComeSeconds, [self] {
    StretcherBehaviour* s = self.Get();
    engine::GameObject* d = s ? s->_Doctor.Get() : nullptr;
    if (!d) return;
    engine::Animator* animator = s->_doctorAnim.Get();
    if (animator) animator->SetTrigger("PullTrigger");
    // As a child the stretcher follows the doctor's move, so only the doctor needs a tween.
    s->transform().SetParent(animator ? &animator->transform() : &d->transform());
    engine::Tween::MoveZ(*d, s->transform().position().z + s->_pullDistance, s->_pullSeconds);
  });
}

void StretcherBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_originalRay", static_cast<bool>(_originalRay));
  report.Need("_rayDirectionForward", static_cast<bool>(_rayDirectionForward));
  report.Need("_rayDirectionBackward", static_cast<bool>(_rayDirectionBackward));
  report.Need("_input", static_cast<bool>(_input));
  // LevelEnd is reached only by the main stretcher, so the others need no doctor.
  if (_isMainStretcher) {
    report.Need("_doctorAnim", static_cast<bool>(_doctorAnim));
    report.Need("_Doctor", static_cast<bool>(_Doctor));
  }
}

}  // namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts
