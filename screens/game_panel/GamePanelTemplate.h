#pragma once
// The template of the game panel: level label, restart, vibration and sound
// buttons with their icons, the menu group that hides, and the money counters
// with their feedback animators and particle effects.
#include "platform/engine/Prefab.h"

namespace MiniGameSystem::UI::Templates {

struct GamePanelTiming {
  float counter = 0.5f;                 // the counter's "Gain" and "Loss" clips
  float textFeedback = 1.0f;            // "Play" of the feedback texts
  float positiveImageParticles = 1.5f;  // the clip a won level's closing waits for
  float negativeImageParticles = 1.0f;
  float emoji = 1.0f;
  float particleEffect = 1.0f;
};

engine::Prefab GamePanelTemplate(GamePanelTiming timing = {});

}  // namespace MiniGameSystem::UI::Templates
