/*
 * Runs the eye stage as a count of lit circles. StartStage readies the light at once but opens
 * circles and input together after enableDelay; each circle then reports to OneCircleCompleted,
 * and the last one ends the stage.
 */
#include "minigames/reflex/Eye_Stage.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/reflex/Reflex_Circle.h"
#include "minigames/reflex/Reflex_LightController.h"

namespace MiniGames::Reflex {

void Eye_Stage::StartStage() {
  if (Reflex_LightController* light = _light.Get()) light->Init();
  Common::After(*this, enableDelay, [](Eye_Stage& stage) {
    for (auto& circle : stage._circles) {
      if (Reflex_Circle* c = circle.Get()) {
        c->EnableCircle();
        c->CircleCompleted.Add(&stage, &Eye_Stage::OneCircleCompleted);
      }
    }
    if (Reflex_LightController* light = stage._light.Get()) light->EnableInput();
  });
}

void Eye_Stage::OneCircleCompleted() {
  ++_currentCompletedCircleCount;
  // An expired circle is never subscribed yet still counts in the size, so all four default
  // circles must exist.
  if (_currentCompletedCircleCount != static_cast<int>(_circles.size())) return;
  Reflex_MinigameManager::Completestage(true);
  Reflex_MinigameManager::ScoreGain(stageScore);
  if (Reflex_LightController* light = _light.Get()) light->DisposeLight();
  Common::After(*this, completeDelay, [](Eye_Stage& stage) { stage.CompleteStage(); });
}

}  // namespace MiniGames::Reflex
