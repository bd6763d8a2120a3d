#pragma once
// A tool's look: a parent animator switched between two states, each trigger
// sent once until the other is, and a child animator for the tool's own
// motion. The shaver and the needle name their two triggers the other way round.
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

class ToolVisual : public engine::Component {
 public:
  engine::Weak<engine::Animator> _parentAnimator;
  engine::Weak<engine::Animator> _childAnimator;

  void Anim_On();
  void Anim_Off();
  bool IsOn() const { return _isParentAnimatorOn; }

 protected:
  ToolVisual(std::string_view onTrigger, std::string_view offTrigger)
      : _onTrigger(onTrigger), _offTrigger(offTrigger) {}

 private:
  std::string_view _onTrigger;
  std::string_view _offTrigger;
  bool _isParentAnimatorOn = false;
};

class ShaverVisual : public ToolVisual {
 public:
  ShaverVisual() : ToolVisual("On", "Off") {}
};

class NeedleVisual : public ToolVisual {
 public:
  NeedleVisual() : ToolVisual("Off", "On") {}
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
