/*
 * Turns trigger-stay events into a scan ratio for the Controller, which must have published its
 * instance before TriggerStay_Enabled looks it up.
 */
#include "minigames/xray_plaster/XRayDeviceTrigger.h"

#include "minigames/xray_plaster/Controller.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts::Triggers {

void XRayDeviceTrigger::TriggerStay_Enabled() {
  _controller = Controller::Instance();
  if (Controller* controller = _controller.Get()) _counterTarget = controller->XRayTriggerStayFrameTargetCount();
  TriggerStayEvent.Add(this, &XRayDeviceTrigger::TriggerStay);
}

void XRayDeviceTrigger::TriggerStay_Disabled() { TriggerStayEvent.Remove(this, &XRayDeviceTrigger::TriggerStay); }

void XRayDeviceTrigger::TriggerStay(engine::Collider& other) {
  // Other colliders inside the device's trigger add nothing to the count.
  if (!other.GetComponent<XRayTargetTrigger>()) return;
  ++_counter;
  Counter = _counter;
  // A target of no steps is a scene fault: the first step over the spot completes the scan.
  Ratio = _counterTarget > 0 ? static_cast<float>(_counter) / static_cast<float>(_counterTarget) : 1.0f;
  // With a target of 60, step 30 reports 0.5 and step 60 exactly 1.0, the value that ends the
  // scan, so the test has to include 1. Step 61 is still counted but not reported.
  if (Ratio <= 1.0f)
    if (Controller* controller = _controller.Get()) controller->OnXRayTriggerCounterRise(Ratio);
}

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts::Triggers
