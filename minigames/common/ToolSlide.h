#pragma once
// The tool entrance and exit: a tool's object is made active and slides along
// one axis to its working place (or out of view) with a tween; the follow-up
// runs only when the tween completes, and an exit deactivates the object.
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::Common {

struct ToolSlide {
  enum class Axis { X, Y, Z };
  Axis axis = Axis::X;
  bool local = false;
  float to = 0.0f;
  float duration = 0.5f;
  float delay = 0.0f;
  engine::EaseType ease = engine::EaseType::OutBack;
};

// Activates the tool and slides it in; `arrived` runs at the tween's end.
engine::TweenDescr SlideIn(engine::GameObject& tool, const ToolSlide& slide, std::function<void()> arrived = {});
// Activates the tool and moves it to a world position (a working place off the tool's axes);
// `arrived` runs at the tween's end.
engine::TweenDescr SlideInTo(engine::GameObject& tool, engine::Vector3 to, float duration,
                             std::function<void()> arrived = {}, engine::EaseType ease = engine::EaseType::OutBack);
// Slides the tool out and deactivates it at the tween's end, then runs `gone`.
engine::TweenDescr SlideOut(engine::GameObject& tool, const ToolSlide& slide, std::function<void()> gone = {});

}  // namespace MiniGames::Common
