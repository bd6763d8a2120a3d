#pragma once
// Plays named animator states for screens and popups and reports their end and
// a chosen fraction of them. The routines run on the static instance: the
// newest controller constructed.
#include <functional>
#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"

class AnimationController : public engine::Component {
  struct StaticState {
    AnimationController* _instance = nullptr;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  AnimationController();
  ~AnimationController() override;
  AnimationController(const AnimationController&) = delete;
  AnimationController& operator=(const AnimationController&) = delete;

  static AnimationController* Instance() { return statics->_instance; }

  // Sets the animator's "AnimationSpeed" parameter (when it has one) to
  // `animationSpeed`, plays the state on layer 0, and calls
  // `onPercentageReached` after `animationPercentage` of the state's length and
  // `onAnimationFinished` after all of it, both counted from the frame the state
  // is current. A missing state (or an empty name) calls the finish action and
  // then the percentage action at once and plays nothing. Without an instance to
  // wait on, the state is played and both actions run at once, with an error.
  static void PlayAnimationNamed(std::string_view animationName, engine::Animator* animator,
                                 std::function<void()> onAnimationFinished = {}, float animationSpeed = 1.0f,
                                 float animationPercentage = 1.0f, std::function<void()> onPercentageReached = {});

  // Seconds of the first clip of the animator's controller with that name; 0,
  // with an error, when there is none.
  static float GetAnimationLength(std::string_view animationName, const engine::Animator* animator);

  static engine::Routine WaitUntilAnimFinish(std::string name, engine::Animator* animator,
                                             std::function<void()> action);
  static engine::Routine WaitUntilPercentageReached(std::string name, engine::Animator* animator, float percentage,
                                                    std::function<void()> action);

  // Waits for the end of the current frame, once.
  engine::Routine WaitOneFrame();

  const engine::WaitEndOfFrame EndOfFrame{};
};
