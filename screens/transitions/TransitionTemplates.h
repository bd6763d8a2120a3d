#pragma once
// The templates of the transitions: the particle bursts between levels and the
// full-screen fade.
#include "core/ui/TransitionParticleTypes.h"
#include "platform/engine/Prefab.h"

namespace MiniGameSystem::UI::Templates {

struct ParticleTransitionTiming {
  float duration = 1.2f;     // emission time
  float minLifetime = 0.4f;  // start lifetime range of a particle
  float maxLifetime = 0.8f;
};

// PrimarySetParticles or SecondarySetParticles.
engine::Prefab ParticleTransitionTemplate(TransitionParticleTypes type, ParticleTransitionTiming timing = {});
engine::Prefab AlphaTransitionTemplate();

}  // namespace MiniGameSystem::UI::Templates
