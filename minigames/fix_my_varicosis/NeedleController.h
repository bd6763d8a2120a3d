#pragma once
// The needle: it pops in after the shaving, follows drags, and fills a little
// with each physics step it drains a vein.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/fix_my_varicosis/ToolMovement.h"
#include "minigames/fix_my_varicosis/ToolPop.h"
#include "minigames/fix_my_varicosis/ToolVisual.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

struct NeedleSettings : ToolPopSettings {
  float _liquidPerStep = 0.0025f;  // a quarter of the needle per drained vein
};

class NeedleController : public engine::Component, public NeedleSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view FullnessParameter = "Fullness";

  engine::Weak<NeedleMovement> _needleMovement;
  engine::Weak<NeedleVisual> _needleVisual;

  void Control_Enabled();
  void Control_Disabled();
  void Anim_Start();
  void Anim_End();
  void Anim_On();
  void Anim_Off();
  void GetLiquid();
  float Liquid() const { return _liquidCounter; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Weak<GenericInputHandler> _inputHandler;
  float _liquidCounter = 0.0f;
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
