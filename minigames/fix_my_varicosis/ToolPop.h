#pragma once
// How both tools come and go: the model is switched on and grows to full size
// with a back-out ease, and later shrinks to nothing, after which the whole
// movement object is switched off.
#include "minigames/fix_my_varicosis/ToolMovement.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

struct ToolPopSettings {
  float _startSeconds = 0.5f;
  float _endSeconds = 0.2f;
};

void PopIn(ToolMovement* movement, const ToolPopSettings& settings);
void PopOut(ToolMovement* movement, const ToolPopSettings& settings);

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
