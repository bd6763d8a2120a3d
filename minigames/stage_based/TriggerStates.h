#pragma once
// An animator controller for the stage games' scenes: an "Idle" default state
// and one state per trigger, entered from any state when it is fired, so what
// a trigger did shows as the animator's state.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace MiniGames::StageBased {

// Floats are added as parameters; a trigger may lead back to "Idle".
std::shared_ptr<engine::AnimatorController> TriggerStates(
    std::string name, const std::vector<std::pair<std::string, std::string>>& triggerToState,
    const std::vector<std::string>& floats = {});

}  // namespace MiniGames::StageBased
