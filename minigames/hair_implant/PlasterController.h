#pragma once
// A plaster on the patient's head: the first touch lifts it halfway by itself,
// drags in its direction peel it further, and at 0.95 it comes off at once,
// is put away and reports OnPlasterCompleted.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/hair_implant/HairImplantSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

class PlasterController : public engine::Component, public PlasterSettings, public Common::WiredComponent {
 public:
  using PlasterDirection = HairImplantScripts::PlasterDirection;
  // 0 stuck, 1 off.
  static constexpr std::string_view MotionTimeParameter = "MotionTime";

  engine::Event<> OnPlasterCompleted;

  engine::Weak<GenericInputHandler> _genericInputHandler;
  engine::Weak<engine::Animator> _animator;

  void Initialize();
  void Indicate(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  void SetPlasterMotionTime();
  void Dispose();

  float MotionTime() const { return _motionTime; }
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void WriteMotionTime(float value);

  float _motionTime = 0.0f;
  float _lastMotionTime = 0.0f;
  // Both plasters share the touch area: a drag still going on from the first
  // plaster must not peel this one before its own first touch.
  bool _touched = false;
};

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
