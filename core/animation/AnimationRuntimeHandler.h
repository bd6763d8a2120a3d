#pragma once
// The per-object form of AnimationController: plays a named state, drives the
// animator's "Direction" parameter, and runs its waits on this component.
#include <functional>
#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace MiniGameSystem::Utilities {

class AnimationRuntimeHandler : public engine::Component {
 public:
  AnimationRuntimeHandler() : Component(NoUpdates{}) {}

  // Only the end report; a missing state (or an empty name) calls it at once.
  void PlayAnimationNamed(std::string_view name, engine::Animator* animator, std::function<void()> action = {},
                          float speed = 1.0f);
  // Both reports, as AnimationController::PlayAnimationNamed; a missing state
  // calls the finish action and then the percentage action at once.
  void PlayAnimationNamed(std::string_view animationName, engine::Animator* animator, float animationPercentage,
                          std::function<void()> onAnimationFinished, std::function<void()> onPercentageReached,
                          float animationSpeed = 1.0f);

  engine::Routine WaitUntilAnimFinish(std::string name, engine::Animator* animator, std::function<void()> action);
  engine::Routine WaitUntilPercentageReached(std::string name, engine::Animator* animator, float percentage,
                                             std::function<void()> action);
};

}  // namespace MiniGameSystem::Utilities
