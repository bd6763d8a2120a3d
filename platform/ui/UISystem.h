#pragma once
// The UI library's part of a world: the enabled canvases, and after LateUpdate the
// layout pass that writes rects' anchored positions into their Transforms. The
// pass lays out only what changed since the previous one (see RectTransform.h),
// so a UI ray cast can run it first for nothing when the frame moved no rect.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldSystem.h"

namespace engine {

class World;
class Canvas;
class RectTransform;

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

  // For the next pass: a rect whose Transform moved, or one whose parent changed.
  void QueueSelf(RectTransform& rect);
  void QueueTree(RectTransform& rect);

  // What a root canvas's layout depends on besides its rects. Sizes decide every
  // rect below; the pose only the canvas's own Transform.
  struct CanvasInputs {
    Vector2 size{0, 0};
    float scale = 0;
    int mode = -1;
    bool camera = false;
    Vector3 cameraPosition{0, 0, 0};
    Quaternion cameraRotation{1, 0, 0, 0};
    float planeDistance = 0, fieldOfView = 0, orthographicSize = 0;
    bool orthographic = false;
    bool SameSize(const CanvasInputs& o) const { return size == o.size && scale == o.scale && mode == o.mode; }
    bool operator==(const CanvasInputs&) const = default;
  };

 private:
  // The canvas whose pass lays out this rect, when it is enabled here.
  bool LaidOutHere(const RectTransform& rect) const;

  World& _world;
  std::vector<Canvas*> _canvases;
  std::vector<Weak<RectTransform>> _queuedSelf;
  std::vector<Weak<RectTransform>> _queuedTree;
};

}  // namespace engine
