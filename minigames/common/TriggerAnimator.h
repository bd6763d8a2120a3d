#pragma once
// The animator most scene characters and cameras need: an idle loop, one
// state per trigger entered from any state, and float parameters that scenes
// or scrubbed clips read.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace MiniGames::Common {

// "Idle" loops; trigger T plays the once-state T (clip "<name>T", `clipLength` s) and holds it.
std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& name,
                                                              const std::vector<std::string>& triggers,
                                                              float clipLength = 1.0f,
                                                              const std::vector<std::string>& floats = {});

}  // namespace MiniGames::Common
