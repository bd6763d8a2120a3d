#pragma once
// The camera followers: after all updates, while Enabled, the camera moves (or
// turns) after a target, rigidly or by a fixed fraction FollowSpeed / 60 per
// frame, whatever the frame time. A named follower fixes what is followed
// (position, rotation or Euler angles), how the result is clamped, and whether
// its start enables it.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {
class Animator;
}

namespace MiniGameSystem::Followers {

enum class FollowType : int { Rigid = 0, Lerp = 1, Slerp = 2 };

// What the follower copies from its target.
enum class FollowKind { Position, Rotation, EulerAngles };

// How the follow step's result is bounded before it is applied.
enum class FollowClamp {
  None,
  // Position: (clamp x to _xMin.._xMax, the camera's own y, clamp the result's y to _yMin.._yMax) as x, y, z.
  PlaneXZ,
  // Rotation: the quaternion's x to _xMin.._xMax, y to _yMin.._yMax, z set to 0, w kept (no renormalising).
  QuaternionXY,
};

struct CameraFollowerSettings {
  engine::Vector3 FollowOffset{0.0f, 0.0f, -10.0f};  // position followers only
  float FollowSpeed = 5.0f;
  FollowType FollowMethod = FollowType::Lerp;
  // Clamp bounds (clamping followers only).
  float _xMin = -1.0f;
  float _xMax = 1.0f;
  float _yMin = -1.0f;
  float _yMax = 1.0f;
};

class CameraFollowerBase : public engine::Component, public CameraFollowerSettings {
 public:
  struct Form {
    FollowKind kind = FollowKind::Position;
    FollowClamp clamp = FollowClamp::None;
    // Most followers enable themselves at start; a few leave Enabled to the scene.
    bool enablesAtStart = true;
  };

  CameraFollowerBase() : CameraFollowerBase(Form{}) {}

  engine::Weak<engine::Transform> TargetToFollow;
  // The follower acts only while set.
  bool Enabled = false;

  // Logs "TargetToFollow is null" when no target is set, and still goes on.
  void Start() override;
  void LateUpdate() override;

  void SetTargetTransform(engine::Transform* target) { TargetToFollow = target; }
  // 2 Slerp, 1 Lerp, any other value Rigid. Also kept in FollowMethod, so a
  // change made before the start survives it.
  void ChangeFollowMethod(FollowType type);
  void SetOffset(engine::Vector3 offset) { FollowOffset = offset; }
  void SetClampValues(float xMin, float xMax, float yMin, float yMax);

  const Form& FollowForm() const { return _form; }

 protected:
  explicit CameraFollowerBase(Form form) : _form(form) {}

 private:
  static FollowType Chosen(FollowType type);
  void FollowPosition(engine::Transform& camera, const engine::Transform& target) const;
  void FollowRotation(engine::Transform& camera, const engine::Transform& target) const;
  void FollowEulerAngles(engine::Transform& camera, const engine::Transform& target) const;

  Form _form;
  engine::Weak<engine::Transform> _cameraTransform;
  FollowType _followTypeMethod = FollowType::Rigid;
};

// A follower that turns the camera after its target's rotation, and hands the
// camera back to its animator between its active phases.
class RotationCameraFollower : public CameraFollowerBase {
 public:
  engine::Weak<engine::Transform> _initialTransform;  // the rest target
  engine::Weak<engine::Animator> _animator;           // the camera's animator

  // The target goes back to the rest target.
  void Reset();
  // Sets Enabled and disables the camera's animator.
  void Activate();
  // Clears Enabled, enables the animator and fires its trigger "Finish".
  void Deactivate();

 protected:
  explicit RotationCameraFollower(FollowClamp clamp = FollowClamp::QuaternionXY)
      : CameraFollowerBase(Form{FollowKind::Rotation, clamp, true}) {}
};

}  // namespace MiniGameSystem::Followers

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using MiniGameSystem::Followers::FollowType;

// Follows its target's position at an offset; on from the start.
class CameraFollower : public MiniGameSystem::Followers::CameraFollowerBase {
 public:
  CameraFollower() { Enabled = true; }
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
