#pragma once
// The scene's camera followers: the runner follower the tools point at
// themselves, and the hand follower the scene carries switched off.
#include "core/followers/RunnerCameraFollower.h"
#include "minigames/common/CameraFollower.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

using RunnerCameraFollower = StretchER_Minigame::StretchERScripts::RunnerCameraFollower;

// Follows a position without clamps; its start leaves Enabled as the scene set it.
class CameraFollowerForHand : public Common::CameraFollower {
 public:
  CameraFollowerForHand() : CameraFollowerBase(Form{Common::FollowKind::Position, Common::FollowClamp::None, false}) {}
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
