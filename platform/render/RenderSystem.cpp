/*
 * Keeps lists of cameras, particle systems and trails, and moves the last two forward in
 * LatePhase. Particle systems take a time step, scaled or unscaled by their own setting, while
 * trails take the absolute time.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace engine {

namespace {
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
  // A second entry would advance the same object twice per frame.
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <typename T>
void Erase(std::vector<T*>& list, T& item) {
  // Keeps the order of the remaining entries; an item not in the list changes nothing.
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
}  // namespace

void RenderSystem::Add(Camera& c) { AddOnce(_cameras, c); }
void RenderSystem::Remove(Camera& c) { Erase(_cameras, c); }
void RenderSystem::Add(ParticleSystem& p) { AddOnce(_particles, p); }
void RenderSystem::Remove(ParticleSystem& p) { Erase(_particles, p); }
void RenderSystem::Add(TrailRenderer& t) { AddOnce(_trails, t); }
void RenderSystem::Remove(TrailRenderer& t) { Erase(_trails, t); }

void RenderSystem::LatePhase() {
  const TimeState& time = _world.Time();
  // Stop actions may disable or destroy systems: walk a snapshot of handles.
  std::vector<Weak<ParticleSystem>> particles(_particles.begin(), _particles.end());
  for (auto& weak : particles)
    if (ParticleSystem* p = weak.Get(); p && p->IsActiveAndEnabled())
      p->Advance(p->main.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  // Taken after the particle pass, so trails removed by a stop action are already absent.
  std::vector<Weak<TrailRenderer>> trails(_trails.begin(), _trails.end());
  for (auto& weak : trails)
    if (TrailRenderer* t = weak.Get(); t && t->IsActiveAndEnabled()) t->Advance(time.time);
}

}  // namespace engine
