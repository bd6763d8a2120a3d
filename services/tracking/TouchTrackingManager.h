#pragma once
// Scene component that reports, once per frame, a touch going down or up (the
// newest touch, with the touch count of the frame), so the analytics can
// remember the control the player last touched. Set up with the scenes.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

class TouchTrackingManager final : public engine::Component {
  struct StaticState {
    engine::Event<int> TouchDownTracked;
    engine::Event<int> TouchUpTracked;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // (touchCount): the newest touch has just begun / just ended. A cancelled touch raises nothing.
  static inline engine::Event<int>& TouchDownTracked = statics->TouchDownTracked;
  static inline engine::Event<int>& TouchUpTracked = statics->TouchUpTracked;

  void Update() override;
};

}  // namespace Zembrio::Orvelle
