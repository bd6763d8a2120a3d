#include "minigames/common/ParticleHitZone.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace MiniGames::Common {

void ParticleHitZone::OnTriggerEnter(engine::Collider& other) {
  for (const auto& inside : _inside)
    if (inside.Get() == &other) return;
  _inside.emplace_back(&other);
}

void ParticleHitZone::OnTriggerExit(engine::Collider& other) {
  std::erase_if(_inside,
                [&](const engine::Weak<engine::Collider>& inside) { return !inside || inside.Get() == &other; });
}

float ParticleHitZone::Emitted() const {
  const engine::ParticleSystem* particles = _particles.Get();
  return particles ? particles->emittedByRate + static_cast<float>(particles->emitted) : 0.0f;
}

void ParticleHitZone::Update() {
  const float emitted = Emitted();
  // Particles emitted before the zone first looked landed nowhere it knows of.
  if (_counted >= 0.0f) _pending += std::max(emitted - _counted, 0.0f);
  _counted = emitted;
  while (_pending >= 1.0f) {
    _pending -= 1.0f;
    // A hit may switch a target off or end the scene: everything is read afresh for each.
    const std::vector<engine::Weak<engine::Collider>> inside = _inside;
    for (const auto& weak : inside) {
      engine::ParticleSystem* particles = _particles.Get();
      engine::Collider* collider = weak.Get();
      if (!particles || !collider || !collider->IsActiveAndEnabled()) continue;
      particles->SimulateCollision(collider->gameObject());
    }
  }
}

}  // namespace MiniGames::Common
