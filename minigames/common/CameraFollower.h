#pragma once
// The camera-follower idiom of the games is the core's follower; a game's named
// follower derives from it with its form.
#include "core/followers/CameraFollower.h"

namespace MiniGames::Common {

using CameraFollower = MiniGameSystem::Followers::CameraFollowerBase;
using MiniGameSystem::Followers::CameraFollowerSettings;
using MiniGameSystem::Followers::FollowClamp;
using MiniGameSystem::Followers::FollowKind;
using MiniGameSystem::Followers::FollowType;
using MiniGameSystem::Followers::RotationCameraFollower;

}  // namespace MiniGames::Common
