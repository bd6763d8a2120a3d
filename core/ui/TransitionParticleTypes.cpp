/*
 * Turns a transition type into its enumerator name for messages.
 */
#include "core/ui/TransitionParticleTypes.h"

namespace MiniGameSystem::UI {

std::string_view ToString(TransitionParticleTypes type) {
  switch (type) {
    case TransitionParticleTypes::PrimarySetParticles:
      return "PrimarySetParticles";
    case TransitionParticleTypes::SecondarySetParticles:
      return "SecondarySetParticles";
    case TransitionParticleTypes::AlphaTransition:
      return "AlphaTransition";
  }
  // Negative values also end here, though ShowTransition replaces them before it looks up or names
  // a type.
  return {};
}

}  // namespace MiniGameSystem::UI
