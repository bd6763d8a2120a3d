#pragma once
// One look of the shaver: it pops in, follows drags, and its blade cuts only
// while the last drag moved the finger upward by more than a pixel.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/fix_my_varicosis/ToolMovement.h"
#include "minigames/fix_my_varicosis/ToolPop.h"
#include "minigames/fix_my_varicosis/ToolVisual.h"
#include "minigames/fix_my_varicosis/Triggers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

class Controller;

struct ShaverSettings : ToolPopSettings {
  float _cutAboveDeltaY = 1.0f;  // pixels of upward finger motion in one drag
};

class ShaverController : public engine::Component, public ShaverSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view ShaveTrigger = "On";

  engine::Weak<ShaverMovement> _shaverMovement;
  engine::Weak<ShaverVisual> _shaverVisual;
  engine::Weak<Triggers::ShaverTrigger> _shaverTrigger;

  // Every frame.
  engine::Event<> OnUpdate;

  void Control_Enabled();
  void Control_Disabled();
  void Anim_Start();
  void Anim_End();
  void Anim_Shave();
  bool IsCutting() const;

  void Update() override { OnUpdate.Raise(); }
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Control_OnDrag(engine::PointerEventData& data);
  void Control_OnRelease(engine::PointerEventData& data);
  void Control_OnSelect(engine::PointerEventData& data);
  void SetCutting(bool on);

  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<Controller> _controller;
};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
