#pragma once
// One hair of the leg: cut once by the shaver's blade, or swept away with the
// rest when enough are cut.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/fix_my_varicosis/Triggers.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

class Hair : public engine::Component, public Common::WiredComponent {
 public:
  static constexpr std::string_view ShaveTrigger = "Shave";

  engine::Weak<Triggers::HairTrigger> _hairTrigger;
  engine::Weak<engine::Animator> _hairShaveAnimator;

  // A cut: counted by the controller, once per hair.
  void OnHairShaved();
  // Swept away without counting.
  void AnimateShaveIfNotShaved();
  bool IsShaved() const { return _isShaved; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Shave();

  bool _isShaved = false;
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
