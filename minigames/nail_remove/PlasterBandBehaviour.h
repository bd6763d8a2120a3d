#pragma once
// A plaster band pulled over the toe: it comes in over the wound, then drags
// along its own diagonal (right and down for Left, left and down for Right)
// wrap it on by the product of their deltas; at 0.65 it is on, reports
// OnPlasterCompleted and lets the finger go.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

class PlasterBandBehaviour : public engine::Component, public PlasterBandSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view MotionTimeParameter = "MotionTime";

  engine::Event<> OnPlasterCompleted;
  engine::Weak<GenericInputHandler> _genericInputHandler;
  engine::Weak<engine::Animator> _animator;

  void Initialize();
  void OnDrag(engine::PointerEventData& data);
  void SetPlasterMotionTime();
  void Dispose();
  void ReportWiring(Common::WiringReport& report) override;

  float MotionTime() const { return _motionTime; }

 private:
  float _motionTime = 0.0f;
  float _lastMotionTime = 0.0f;
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
