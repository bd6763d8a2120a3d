#pragma once
// Runs an action later on a component's waiting routine: after real seconds,
// after game seconds (stretched by the time scale), or once a condition holds
// (tested once per frame, first in the next frame).
#include <functional>

#include "platform/engine/Routine.h"

namespace engine {
class Component;
}

namespace Zembrio::Orvelle {

class RoutineUtilities {
 public:
  static engine::RoutineHandle DoAfterSecondsRealtime(engine::Component& component, float time,
                                                      std::function<void()> onComplete);
  static engine::RoutineHandle DoAfterSeconds(engine::Component& component, float time,
                                              std::function<void()> onComplete);
  static engine::RoutineHandle DoAfterCondition(engine::Component& component, std::function<bool()> condition,
                                                std::function<void()> onComplete);
};

}  // namespace Zembrio::Orvelle
