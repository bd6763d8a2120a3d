/*
 * Starts a named state through the shared playback helpers, then leaves the waiting to two
 * independent routines, one for the chosen fraction and one for the end. The play call is static,
 * so the routines need a live component to run on, and the constructor and destructor keep that
 * shared pointer current.
 */
#include "core/animation/AnimationController.h"

#include "core/animation/AnimatorPlayback.h"
#include "platform/engine/Log.h"

namespace Playback = MiniGameSystem::Utilities::AnimatorPlayback;

AnimationController::AnimationController() : Component(NoUpdates{}) { statics->_instance = this; }

AnimationController::~AnimationController() {
  // With A constructed and then B, the pointer is B's; destroying A must leave it alone, or waits
  // could no longer start on B.
  if (statics->_instance == this) statics->_instance = nullptr;
}

void AnimationController::PlayAnimationNamed(std::string_view animationName, engine::Animator* animator,
                                             std::function<void()> onAnimationFinished, float animationSpeed,
                                             float animationPercentage, std::function<void()> onPercentageReached) {
  if (!Playback::Start("AnimationController", animationName, animator, "AnimationSpeed", animationSpeed,
                       onAnimationFinished, onPercentageReached))
    return;
  if (!statics->_instance) {
    // Better a screen that skips its wait than one that never closes.
    engine::Debug::LogErrorFormat("AnimationController: no instance to wait for '{}' on; reporting its end at once.",
                                  animationName);
    if (onAnimationFinished) onAnimationFinished();
    if (onPercentageReached) onPercentageReached();
    return;
  }
  // The routines outlast this call while the view's text may not, so each gets its own copy of the
  // name. The callbacks are moved only here, since the branch above still calls them.
  const std::string name(animationName);
  statics->_instance->StartCoroutine(
      WaitUntilPercentageReached(name, animator, animationPercentage, std::move(onPercentageReached)));
  statics->_instance->StartCoroutine(WaitUntilAnimFinish(name, animator, std::move(onAnimationFinished)));
}

// Searches clip names, not state names, so a state called differently from its clip is not found.
// The playback speed is not applied: a 2 s clip reads 2 even when played at double speed.
float AnimationController::GetAnimationLength(std::string_view animationName, const engine::Animator* animator) {
  if (animator && animator->runtimeAnimatorController)
    for (const auto& clip : animator->runtimeAnimatorController->animationClips)
      if (clip.name == animationName) return clip.length;
  engine::Debug::LogErrorFormat("AnimationController: no clip '{}' on the animator on '{}'; its length reads 0.",
                                animationName, animator ? animator->name() : std::string("(none)"));
  return 0.0f;
}

engine::Routine AnimationController::WaitUntilAnimFinish(std::string name, engine::Animator* animator,
                                                         std::function<void()> action) {
  return Playback::WaitForFraction(std::move(name), animator, 1.0f, std::move(action));
}

engine::Routine AnimationController::WaitUntilPercentageReached(std::string name, engine::Animator* animator,
                                                                float percentage, std::function<void()> action) {
  return Playback::WaitForFraction(std::move(name), animator, percentage, std::move(action));
}

// Reads a member of the controller, which must therefore still be alive when the routine runs.
engine::Routine AnimationController::WaitOneFrame() { co_await EndOfFrame; }
