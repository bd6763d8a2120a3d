#include "core/followers/CameraFollower.h"

#include "platform/engine/Log.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

void CameraFollower::Start() {
  if (!TargetToFollow) engine::Debug::LogError("TargetToFollow is null");
  _cameraTransform = &transform();
  _followTypeMethod = Choose(FollowMethod);
  Enabled = true;
}

void CameraFollower::LateUpdate() {
  if (!Enabled || !_followTypeMethod) return;
  engine::Transform* target = TargetToFollow.Get();
  engine::Transform* camera = _cameraTransform.Get();
  // Without a target there is nothing to follow: the camera stays.
  if (!target || !camera) return;
  camera->SetPosition((this->*_followTypeMethod)(target->position() + FollowOffset, camera->position()));
}

void CameraFollower::ChangeFollowMethod(FollowType type) {
  FollowMethod = type;
  _followTypeMethod = Choose(type);
}

CameraFollower::FollowFunction CameraFollower::Choose(FollowType type) {
  switch (type) {
    case FollowType::Slerp:
      return &CameraFollower::SlerpFollow;
    case FollowType::Lerp:
      return &CameraFollower::LerpFollow;
    default:
      return &CameraFollower::RigidFollow;
  }
}

engine::Vector3 CameraFollower::RigidFollow(engine::Vector3 target, engine::Vector3 /*current*/) const {
  return target;
}

engine::Vector3 CameraFollower::LerpFollow(engine::Vector3 target, engine::Vector3 current) const {
  return engine::Lerp(current, target, FollowSpeed / 60.0f);
}

engine::Vector3 CameraFollower::SlerpFollow(engine::Vector3 target, engine::Vector3 current) const {
  return engine::Slerp(current, target, FollowSpeed / 60.0f);
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
