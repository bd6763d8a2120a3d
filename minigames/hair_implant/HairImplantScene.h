#pragma once
// The scene's small parts: the camera follower that turns the camera with the
// hair tool, the follower that copies a target's Euler angles, and the marker
// of the laser's hit point.
#include "minigames/common/CameraFollower.h"
#include "platform/engine/Component.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

// Turns the camera after its target; the rotation's x and y are clamped, its z dropped.
class HairImplantCameraFollower : public Common::RotationCameraFollower {
 public:
  using FollowType = Common::FollowType;
};

class CameraAngleFollower : public Common::CameraFollower {
 public:
  using FollowType = Common::FollowType;
  CameraAngleFollower()
      : Common::CameraFollower(Form{Common::FollowKind::EulerAngles, Common::FollowClamp::None, true}) {}
};

class HairHitPoint : public engine::Component {};

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
