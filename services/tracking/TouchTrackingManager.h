#pragma once
// Scene component that reports, once per frame, a touch going down or up (the
// newest touch, with the touch count of the frame), so the analytics can
// remember the control the player last touched. Set up with the scenes.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Zembrio::Orvelle {

class TouchTrackingManager final : public engine::Component {
 public:
  // (touchCount): the newest touch has just begun / just ended. A cancelled touch raises nothing.
  static engine::Event<int> TouchDownTracked;
  static engine::Event<int> TouchUpTracked;

  void Update() override;

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();
};

}  // namespace Zembrio::Orvelle
