/*
 * Relays an animation event only when its name equals the stored one, and returns whether it did.
 */
#include "minigames/common/AnimationEventRelay.h"

namespace MiniGames::Common {

bool AnimationEventRelay::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& /*arg*/) {
  if (function != _function) return false;
  Relay();
  return true;
}

}  // namespace MiniGames::Common
