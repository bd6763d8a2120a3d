#pragma once
// A doctor of one degree in its two looks, and the receivers of the screen's
// animation events.
#include <functional>
#include <string_view>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

class Character : public engine::Component {
 public:
  engine::Weak<engine::Animator> _man;
  engine::Weak<engine::Animator> _woman;

  Character() : Component(NoUpdates{}) {}

  void Activate();
  void DeActivate();
  void Anim_Happy() { Trigger("Happy"); }
  void Anim_Transform_Start() { Trigger("TransformStart"); }
  void Anim_Transform_End() { Trigger("TransformEnd"); }
  void Anim_Idle() { Trigger("Idle"); }

  // The look chosen for this screen: fixed on first use from the saved gender.
  engine::Animator* CurrentCharacter();

 private:
  void Trigger(std::string_view name);

  engine::Weak<engine::Animator> _currentCharacter;
};

// On the hidden doctors: the end of "TransformStart" reveals the doctor.
class CharacterAnimEventTrigger : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  CharacterAnimEventTrigger() : Component(NoUpdates{}) {}
  void OnTransformStartAnimFinished();
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
};

// On the screen's animator: the end of its closing animations.
class AnimFinishedEvent : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  std::function<void()> OnEndAnimFinished;

  AnimFinishedEvent() : Component(NoUpdates{}) {}
  void EndAnimFinished() {
    if (OnEndAnimFinished) OnEndAnimFinished();
  }
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
