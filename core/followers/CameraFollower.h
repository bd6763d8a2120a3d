#pragma once
// Moves its camera after a target at a fixed offset, rigidly or eased by a fixed
// fraction each frame, after all of the frame's updates.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

enum class FollowType : int { Rigid = 0, Lerp = 1, Slerp = 2 };

class CameraFollower : public engine::Component {
 public:
  // A missing target is logged here; the follower then waits for SetTargetTransform.
  void Start() override;
  void LateUpdate() override;

  void SetTargetTransform(engine::Transform* target) { TargetToFollow = target; }
  void SetOffset(engine::Vector3 offset) { FollowOffset = offset; }
  // Also kept in FollowMethod, so a change made before the start survives it.
  void ChangeFollowMethod(FollowType type);

  engine::Weak<engine::Transform> TargetToFollow;
  engine::Vector3 FollowOffset{0.0f, 0.0f, -10.0f};
  // Per-frame fraction FollowSpeed / 60 for Lerp and Slerp, whatever the frame time.
  float FollowSpeed = 5.0f;
  FollowType FollowMethod = FollowType::Lerp;
  // The camera moves only while set; the start sets it.
  bool Enabled = true;

 private:
  using FollowFunction = engine::Vector3 (CameraFollower::*)(engine::Vector3 target, engine::Vector3 current) const;
  static FollowFunction Choose(FollowType type);
  engine::Vector3 RigidFollow(engine::Vector3 target, engine::Vector3 current) const;
  engine::Vector3 LerpFollow(engine::Vector3 target, engine::Vector3 current) const;
  engine::Vector3 SlerpFollow(engine::Vector3 target, engine::Vector3 current) const;

  engine::Weak<engine::Transform> _cameraTransform;
  FollowFunction _followTypeMethod = nullptr;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
