#pragma once
// Drives the layout groups and size fitters of a world: after LateUpdate every
// tree that holds an enabled one is laid out again, horizontally then
// vertically, sizes from the leaves up and positions from the root down.
// Trees without layout components are never visited.
#include <vector>

#include "platform/engine/WorldSystem.h"

namespace engine {

class Component;
class RectTransform;
class World;

class LayoutSystem : public WorldSystem {
 public:
  explicit LayoutSystem(World&) {}

  void LatePhase() override;
  // Lays out the tree at `rect` (from the topmost layout controller above it) now.
  static void Rebuild(RectTransform& rect);

  void Add(Component& controller);
  void Remove(Component& controller);

 private:
  std::vector<Component*> _controllers;
};

}  // namespace engine
