/*
 * Switches a stage's objects on and off and schedules its hint, which closing cancels even before
 * it has appeared.
 */
#include "minigames/stage_based/StageBase.h"

#include "minigames/stage_based/StageLevel.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StageBased {

void StageBase::InitStage(StageLevel& level) {
  _level = &level;
  for (auto& object : _initiallyClosedObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
  engine::Tween::DelayedCall(gameObject(), TutorDelay, [this] {
    // CloseTutor may run during the delay; without this check the hint would then appear after it
    // was dismissed.
    if (_tutorShown) return;
    if (engine::GameObject* tutor = _tutor.Get()) tutor->SetActive(true);
  });
}

void StageBase::CloseTutor() {
  if (_tutorShown) return;
  if (engine::GameObject* tutor = _tutor.Get()) tutor->SetActive(false);
  _tutorShown = true;
}

void StageBase::EndStage() {
  for (auto& object : _initiallyClosedObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

}  // namespace MiniGames::StageBased
