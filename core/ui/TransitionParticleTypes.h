#pragma once
// The transitions the UI manager fires by type. A negative value asks for a
// random one of the manager's default transitions.
#include <string_view>

namespace MiniGameSystem::UI {

enum class TransitionParticleTypes : int {
  PrimarySetParticles = 0,
  SecondarySetParticles = 1,
  AlphaTransition = 2,
};

std::string_view ToString(TransitionParticleTypes type);

}  // namespace MiniGameSystem::UI
