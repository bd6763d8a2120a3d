#pragma once
// Turns the camera after the stage's pivot; the rotation's x and y are clamped
// to the stage's bounds, its z dropped. Reset goes back to the rest target.
#include "minigames/common/CameraFollower.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

class HeadLouseCameraFollower : public Common::RotationCameraFollower {
 public:
  using FollowType = Common::FollowType;
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
