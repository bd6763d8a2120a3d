#pragma once
// Stopping a scene's own tweens: those owned by an object of its tree, and no
// one else's (the host's delayed calls and other screens' tweens run on).
namespace engine {
class GameObject;
}

namespace MiniGames::Common {

// Cancels every tween owned by `root` or an object below it, without their completions.
void CancelTweensUnder(engine::GameObject& root);

}  // namespace MiniGames::Common
