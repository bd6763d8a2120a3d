#pragma once
// The X-ray device's trigger and the target spot's marker: each physics step
// the device stays over the spot counts, and the count never goes back, so
// separate passes add up.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {
class Controller;
}

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts::Triggers {

// Marks the target spot's collider.
class XRayTargetTrigger : public engine::Component {
 public:
  XRayTargetTrigger() : Component(NoUpdates{}) {}
};

class XRayDeviceTrigger : public engine::Component {
 public:
  XRayDeviceTrigger() : Component(NoUpdates{}) {}

  // The running controller, taken when the scan starts.
  engine::Weak<Controller> _controller;

  // Each physics step a collider stays in the device's trigger.
  engine::Event<engine::Collider&> TriggerStayEvent;

  int Counter = 0;
  float Ratio = 0.0f;

  void OnTriggerStay(engine::Collider& other) override { TriggerStayEvent.Raise(other); }

  void TriggerStay_Enabled();
  void TriggerStay_Disabled();
  void TriggerStay(engine::Collider& other);

 private:
  int _counter = 0;
  int _counterTarget = 0;
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts::Triggers
