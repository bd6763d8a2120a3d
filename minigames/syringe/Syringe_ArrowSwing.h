#pragma once
// The gauge arrow's swing as its animator plays it: the shared swinging arrow,
// swinging in the animator's looping "Swing" state.
#include "minigames/stage_based/SwingingArrow.h"

namespace MiniGames::Syringe {

using Syringe_ArrowSwingSettings = StageBased::SwingingArrowSettings;

class Syringe_ArrowSwing : public StageBased::SwingingArrow {
 public:
  Syringe_ArrowSwing() { _swingStates = {"Swing"}; }
};

}  // namespace MiniGames::Syringe
