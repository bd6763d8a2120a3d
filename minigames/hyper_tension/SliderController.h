#pragma once
// The swipe-right slider of the cuff section: rightward drags move its value
// up to its maximum (leftward ones do nothing), and each frame its smoothed
// share follows the value; it says once when the share has passed the
// tutorial's target and once when the value is at its end.
#include "minigames/common/Wiring.h"
#include "minigames/hyper_tension/HyperTensionSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

class Controller;

class SliderController : public engine::Component, public SliderSettings, public Common::WiredComponent {
 public:
  float _currentValue = 0.0f;
  float _percent = 0.0f;
  float _smoothPercent = 0.0f;
  bool _isPercentReachedTarget = false;
  bool _isPercentReachedMax = false;

  engine::Event<> OnPercentReachedTarget;
  engine::Event<> OnPercentReachedMax;
  engine::Event<float> OnPercentChange;
  engine::Event<> OnUpdate;
  engine::Weak<Controller> _controller;

  float Percent() const { return _percent; }
  float SmoothPercent() const { return _smoothPercent; }

  void Control_OnDrag(engine::PointerEventData& data);
  void Update_Enabled();
  void Update_Disabled();
  void Update() override { OnUpdate.Raise(); }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Tick();
};

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
