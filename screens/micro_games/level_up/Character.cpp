/*
 * Plays triggers on one of two animators, picked by gender, and turns named animation events into
 * calls: one reaches the live Controller, the other a stored callback. Each receiver returns false
 * for a name other than its own, and true once it has handled the event.
 */
#include "screens/micro_games/level_up/Character.h"

#include "platform/engine/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "screens/micro_games/level_up/LevelUpController.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

engine::Animator* Character::CurrentCharacter() {
  if (!_currentCharacter) {
    const Controller* controller = Controller::Instance();
    const bool woman = controller && !controller->IsGenderSelectedMan();
    // Without a controller the man is taken, and that pick is kept like any other, so the
    // controller has to be registered before a doctor is first used.
    _currentCharacter = woman ? _woman : _man;
  }
  return _currentCharacter.Get();
}

void Character::Activate() {
  if (engine::Animator* look = CurrentCharacter()) look->gameObject().SetActive(true);
}

void Character::DeActivate() {
  if (engine::Animator* look = CurrentCharacter()) look->gameObject().SetActive(false);
}

void Character::Trigger(std::string_view name) {
  if (engine::Animator* look = CurrentCharacter()) look->SetTrigger(name);
}

void CharacterAnimEventTrigger::OnTransformStartAnimFinished() {
  if (Controller* controller = Controller::Instance()) controller->OnCharacterAnimTransformStartFinished();
}

bool CharacterAnimEventTrigger::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg&) {
  if (function != "OnTransformStartAnimFinished") return false;
  OnTransformStartAnimFinished();
  return true;
}

bool AnimFinishedEvent::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg&) {
  if (function != "EndAnimFinished") return false;
  EndAnimFinished();
  return true;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
