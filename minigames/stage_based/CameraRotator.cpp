/*
 * Eases the camera's local rotation towards a target whose yaw alone is steered; Init must run
 * first, or pitch and roll head for zero.
 */
#include "minigames/stage_based/CameraRotator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

// The engine's quaternion lerp: the short way round, normalised, t clamped.
engine::Quaternion NormalizedLerp(engine::Quaternion a, engine::Quaternion b, float t) {
  t = engine::Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign keeps the blend on the
  // shorter arc.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(
      engine::Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

}  // namespace

void CameraRotator::Init() {
  _targetRot = transform().localEulerAngles();
  _finalRot = transform().localRotation();
}

// With a clamp of 30, a ratio of -0.5 sets the yaw to -15 degrees.
void CameraRotator::RotateCamera(float ratio) { _targetRot.y = _angleClamp * ratio; }

void CameraRotator::Update() {
  engine::Transform& t = transform();
  _finalRot = NormalizedLerp(engine::Euler(t.localEulerAngles()), engine::Euler(_targetRot),
                             engine::Time::deltaTime() * _lerpMultiplier);
  t.SetLocalRotation(_finalRot);
}
