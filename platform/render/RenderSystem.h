#pragma once
// The rendering library's part of a world: the enabled cameras, particle systems
// and trails, and, after LateUpdate, the advance of particle and trail time.
#include <vector>

#include "platform/engine/WorldSystem.h"

namespace engine {

class World;
class Camera;
class ParticleSystem;
class TrailRenderer;

// World system: world.Get<RenderSystem>().
class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world) : _world(world) {}

  void LatePhase() override;

  // Enabled cameras in the order they were enabled.
  const std::vector<Camera*>& cameras() const { return _cameras; }
  // Particle systems enabled and active, in the order they were enabled.
  const std::vector<ParticleSystem*>& particleSystems() const { return _particles; }

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  void Add(TrailRenderer& trail);
  void Remove(TrailRenderer& trail);

 private:
  World& _world;
  std::vector<Camera*> _cameras;
  std::vector<ParticleSystem*> _particles;
  std::vector<TrailRenderer*> _trails;
};

}  // namespace engine
