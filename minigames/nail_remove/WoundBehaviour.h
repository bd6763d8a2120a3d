#pragma once
// The open wound under the nail: each rub of the roll-on heals it a little,
// shown by its healing animation ("MotionTime") and its emptying bar; once it
// has healed it raises OnWoundHealed once and ignores further rubs.
#include <string_view>

#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class WoundBehaviour : public engine::Component, public WoundBehaviourSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view MotionTimeParameter = "MotionTime";

  engine::Event<> OnWoundHealed;
  engine::Weak<engine::Animator> _animator;
  Common::ProgressBar _loadingBar;
  // The painting layer's gradual fade on the wound, switched off once healed. The painting
  // stand-in has no fade, so the scene leaves this empty.
  engine::Weak<engine::Component> _gradualFade;

  void SetWoundMotionTime(float value);
  void ActivateBar();
  void DeactivateBar();
  void ReportWiring(Common::WiringReport& report) override;

  float MotionTime() const { return _motionTime; }
  bool Healed() const { return _healed; }

 private:
  float _motionTime = 0.0f;
  bool _barActivated = false;
  bool _healed = false;
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
