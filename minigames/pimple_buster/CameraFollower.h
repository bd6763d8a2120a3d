#pragma once
// The game's camera follower is the shared one: it follows its target's
// position at an offset and is on from its start. The scene places it; no code
// of the game calls it.
#include "core/followers/CameraFollower.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

using CameraFollower = BugTherapy_Minigame::BugTherapyScripts::CameraFollower;
using MiniGameSystem::Followers::FollowType;

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
