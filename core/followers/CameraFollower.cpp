/*
 * Each late update reads the target's pose, blends the camera towards it by the method cached in
 * _followTypeMethod, bounds the result if the form asks for it, and writes it to the component's
 * own transform. The form's kind picks one of the three follow steps. Start must run first,
 * because it stores the camera transform and LateUpdate does nothing without one.
 */
#include "core/followers/CameraFollower.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::Followers {

using engine::Quaternion;
using engine::Vector3;

void CameraFollowerBase::Start() {
  if (!TargetToFollow) engine::Debug::LogError("TargetToFollow is null");
  _cameraTransform = &transform();
  // Later frames read the cached method and not FollowMethod, so after this point a change takes
  // effect only through ChangeFollowMethod.
  _followTypeMethod = Chosen(FollowMethod);
  if (_form.enablesAtStart) Enabled = true;
}

void CameraFollowerBase::ChangeFollowMethod(FollowType type) {
  FollowMethod = type;
  _followTypeMethod = Chosen(type);
}

void CameraFollowerBase::SetClampValues(float xMin, float xMax, float yMin, float yMax) {
  _xMin = xMin;
  _xMax = xMax;
  _yMin = yMin;
  _yMax = yMax;
}

// Reduces any value outside the enumeration to Rigid, so the follow steps test only for Lerp and
// Slerp and otherwise keep the goal itself.
FollowType CameraFollowerBase::Chosen(FollowType type) {
  switch (type) {
    case FollowType::Slerp:
      return FollowType::Slerp;
    case FollowType::Lerp:
      return FollowType::Lerp;
    default:
      return FollowType::Rigid;
  }
}

void CameraFollowerBase::LateUpdate() {
  if (!Enabled) return;
  engine::Transform* target = TargetToFollow.Get();
  engine::Transform* camera = _cameraTransform.Get();
  // Without a target there is nothing to follow: the camera stays.
  if (!target || !camera) return;
  switch (_form.kind) {
    case FollowKind::Position:
      FollowPosition(*camera, *target);
      break;
    case FollowKind::Rotation:
      FollowRotation(*camera, *target);
      break;
    case FollowKind::EulerAngles:
      FollowEulerAngles(*camera, *target);
      break;
  }
}

void CameraFollowerBase::FollowPosition(engine::Transform& camera, const engine::Transform& target) const {
  const Vector3 current = camera.position();
  const Vector3 goal = target.position() + FollowOffset;
  // FollowSpeed 5 gives t = 5 / 60, about 0.083: a gap of 12 units shrinks by 1 in the first
  // frame, then by a twelfth of what is left. From 60 upwards Lerp lands on the goal at once.
  const float t = FollowSpeed / 60.0f;
  Vector3 result = goal;
  if (_followTypeMethod == FollowType::Lerp)
    result = current + (goal - current) * engine::Clamp01(t);
  else if (_followTypeMethod == FollowType::Slerp)
    result = engine::Slerp(current, goal, t);
  if (_form.clamp == FollowClamp::PlaneXZ)
    result = {engine::Clamp(result.x, _xMin, _xMax), current.y, engine::Clamp(result.y, _yMin, _yMax)};
  camera.SetPosition(result);
}

void CameraFollowerBase::FollowRotation(engine::Transform& camera, const engine::Transform& target) const {
  const float t = FollowSpeed / 60.0f;
  Quaternion result = target.rotation();
  if (_followTypeMethod == FollowType::Lerp)
    result = engine::Lerp(camera.rotation(), result, t);
  else if (_followTypeMethod == FollowType::Slerp)
    result = engine::Slerp(camera.rotation(), result, t);
  if (_form.clamp == FollowClamp::QuaternionXY) {
    // Components, not angles: with bounds ±1 nothing is clamped.
    result.x = engine::Clamp(result.x, _xMin, _xMax);
    result.y = engine::Clamp(result.y, _yMin, _yMax);
    result.z = 0.0f;
  }
  camera.SetRotation(result);
}

// FollowOffset is added to the angles here, so its default puts the goal at -10 on z from the
// target. The form's clamp has no effect on this kind.
void CameraFollowerBase::FollowEulerAngles(engine::Transform& camera, const engine::Transform& target) const {
  const float t = FollowSpeed / 60.0f;
  Vector3 result = target.eulerAngles() + FollowOffset;
  if (_followTypeMethod == FollowType::Lerp)
    result = engine::Lerp(camera.eulerAngles(), result, t);
  else if (_followTypeMethod == FollowType::Slerp)
    result = engine::Slerp(camera.eulerAngles(), result, t);
  camera.SetEulerAngles(result);
}

// Only the target changes; the camera turns back over the following late updates, and only while
// Enabled.
void RotationCameraFollower::Reset() { TargetToFollow = _initialTransform; }

void RotationCameraFollower::Activate() {
  Enabled = true;
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void RotationCameraFollower::Deactivate() {
  Enabled = false;
  if (engine::Animator* animator = _animator.Get()) {
    // Enabled before the trigger is set, so that the trigger reaches a running animator.
    animator->SetEnabled(true);
    animator->SetTrigger("Finish");
  }
}

}  // namespace MiniGameSystem::Followers
