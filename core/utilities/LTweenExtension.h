#pragma once
// Helpers on tween descriptions: wrap one in a TweenWrapper, append a completion action.
#include <functional>

#include "core/utilities/TweenWrapper.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGameSystem::Utilities {

class LTweenExtension {
 public:
  LTweenExtension() = delete;

  // A running wrapper over the tween; pass the object the tween was started on.
  static TweenWrapper GetWrapped(engine::TweenDescr tween, engine::GameObject& owner);
  // Appends the action after the tween's completion actions; a null action changes nothing.
  static engine::TweenDescr AddOnComplete(engine::TweenDescr tween, std::function<void()> additionalOnComplete);
};

}  // namespace MiniGameSystem::Utilities
