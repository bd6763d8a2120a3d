/*
 * Supplies the two things the particle transition needs from its scene objects: how long the
 * effect lasts, which the base class uses as its wait before closing, and how the effect is
 * switched on and off.
 */
#include "core/ui/MinigameTransitionParticleUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI {

float MinigameTransitionParticleUI::MaxParticleLifeTime() const {
  const engine::ParticleSystem* effect = _particleSystem.Get();
  if (!effect) {
    engine::Debug::LogErrorFormat("MinigameTransitionParticleUI {}: no particle system; it closes at once",
                                  gameObject().name());
    return 0.0f;
  }
  // A particle emitted at the very end still has its whole life ahead. With a duration of 1.5 and
  // a longest lifetime of 0.8, the effect is over after 2.3 seconds.
  return effect->main.duration + effect->main.startLifetime.Max();
}

engine::GameObject* MinigameTransitionParticleUI::ParentObject() const {
  engine::Transform* parent = gameObject().transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void MinigameTransitionParticleUI::Enable() {
  if (engine::GameObject* main = _mainObject.Get()) main->SetActive(true);
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(true);
}

void MinigameTransitionParticleUI::Disable() {
  if (engine::GameObject* main = _mainObject.Get()) main->SetActive(false);
  // The parent goes off too, and OnInitialize calls this, so the transition starts hidden.
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(false);
}

}  // namespace MiniGameSystem::UI
