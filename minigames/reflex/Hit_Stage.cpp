/*
 * Readies the hammer for this leg's index and completes the stage when the hammer raises
 * ReflexCompleted.
 */
#include "minigames/reflex/Hit_Stage.h"

#include "minigames/reflex/Hammer_Controller.h"

namespace MiniGames::Reflex {

void Hit_Stage::StartStage() {
  Hammer_Controller* hammer = _hammer.Get();
  if (!hammer) return;
  hammer->InitHammer(_animatorIndex);
  hammer->ReflexCompleted.Add(this, [this] { CompleteStage(); });
}

}  // namespace MiniGames::Reflex
