#pragma once
// The UI library's part of a world: the enabled canvases, and after LateUpdate the
// layout pass that writes every rect's anchored position into its Transform.
#include <vector>

#include "platform/engine/WorldSystem.h"

namespace engine {

class World;
class Canvas;

// World system: world.Get<UISystem>().
class UISystem : public WorldSystem {
 public:
  explicit UISystem(World& world) : _world(world) {}

  void LatePhase() override { SyncAll(); }
  // Brings the layout of every enabled canvas up to date.
  void SyncAll();

  // Enabled canvases in the order they were enabled.
  const std::vector<Canvas*>& canvases() const { return _canvases; }
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

 private:
  World& _world;
  std::vector<Canvas*> _canvases;
};

}  // namespace engine
