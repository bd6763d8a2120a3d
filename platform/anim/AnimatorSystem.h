#pragma once
// Advances the world's enabled animators once per frame in the TweenPhase:
// after Update and routines, before LateUpdate, so a change a script makes in
// Update is animated in the same frame and LateUpdate sees the result.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/WorldSystem.h"

namespace engine {

class Animator;
class World;

class AnimatorSystem : public WorldSystem {
 public:
  explicit AnimatorSystem(World& world) : _world(world) {}

  void TweenPhase() override;

  // Enabled animators, in the order they were enabled.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  std::size_t Count() const;

 private:
  World& _world;
  std::vector<Weak<Animator>> _animators;
  bool _removed = false;
};

}  // namespace engine
