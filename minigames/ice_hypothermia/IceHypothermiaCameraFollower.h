#pragma once
// The camera follower of the scene: follows its target's position, its x and
// the result's y (as the new z) clamped to its bounds, its own height kept.
#include "minigames/common/CameraFollower.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

class IceHypothermiaCameraFollower : public Common::CameraFollower {
 public:
  using FollowType = Common::FollowType;
  IceHypothermiaCameraFollower()
      : Common::CameraFollower(Form{Common::FollowKind::Position, Common::FollowClamp::PlaneXZ, true}) {}
};

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
