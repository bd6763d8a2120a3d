/*
 * Two stateless helpers on a tween description: one pairs it with its owner in a wrapper, the
 * other returns the description so that calls can be chained.
 */
#include "core/utilities/LTweenExtension.h"

namespace MiniGameSystem::Utilities {

TweenWrapper LTweenExtension::GetWrapped(engine::TweenDescr tween, engine::GameObject& owner) {
  return TweenWrapper(tween, &owner);
}

engine::TweenDescr LTweenExtension::AddOnComplete(engine::TweenDescr tween,
                                                  std::function<void()> additionalOnComplete) {
  if (additionalOnComplete) tween.AddOnComplete(std::move(additionalOnComplete));
  return tween;
}

}  // namespace MiniGameSystem::Utilities
