#pragma once
// The UI hit test the pointer dispatch uses.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/render/Rect.h"

namespace engine {

class World;
class Camera;
class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// Every drawn (active, enabled, under enabled canvases), raycast-target graphic
// whose rect contains the screen point and whose canvas groups all block
// raycasts, and that no RectMask2D above clips away, topmost first: overlay canvases above camera and world canvases,
// then higher sorting order first, then for equal orders the canvas later in the
// hierarchy; within a canvas, later in hierarchy pre-order is on top. A nested
// canvas that overrides sorting is ordered as a canvas of its own. The layout
// pass runs first, so the rects are those of this moment.
std::vector<Graphic*> RaycastGraphics(World& world, Vector2 screenPoint);
// The same into `hits` (cleared first), so a caller casting every frame reuses it.
void RaycastGraphics(World& world, Vector2 screenPoint, std::vector<Graphic*>& hits);

// A world's graphic ray casts: one walk down each canvas per cast, carrying what
// every node inherits (its parent's rect, whether its canvases are enabled, what
// its canvas groups allow, whether its masks pass), with buffers kept between
// casts. Nothing is kept from one cast to the next but the buffers' memory.
class GraphicCaster {
 public:
  explicit GraphicCaster(World& world) : _world(world) {}
  void Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits);

 private:
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};
  enum class Clip : std::uint8_t { Unknown, Passes, Fails };
  struct Node {
    const GameObject* object;
    RectTransform* rect;    // null on a node without one: its children measure against no rect
    const Canvas* driving;  // the root canvas that sizes the rect to the screen
    std::uint32_t parent;
    Rect own;     // the rect's rect() of this moment
    bool drawn;   // every canvas from here to the root is enabled
    bool allows;  // the canvas groups from here up let raycasts through
    bool masked;  // an enabled RectMask2D sits on this node
    bool laidOut = false;
    Clip clip = Clip::Unknown;
  };
  struct Group {
    Canvas* canvas;
    bool overlay;
    int order;
    std::uint32_t path;  // the first of its hierarchy path's entries in _paths
    std::uint32_t pathLength;
  };
  struct Candidate {
    Graphic* graphic;
    std::uint32_t node;
  };

  void CollectGroups();
  void CastGroup(const Group& group, Vector2 screenPoint, std::vector<Graphic*>& hits);
  // Lays out the node's chain from the root down, as a hit test does, once per cast.
  void LayOut(std::uint32_t node);
  bool Contains(std::uint32_t node, Vector2 screenPoint);
  bool PassesClipping(std::uint32_t node, Vector2 screenPoint);

  World& _world;
  std::vector<Group> _groups;
  std::vector<std::uint64_t> _paths;
  std::vector<Node> _nodes;
  std::vector<std::uint32_t> _stack;
  std::vector<Candidate> _drawOrder;
  std::vector<std::uint32_t> _chain;      // LayOut's
  std::vector<std::uint32_t> _clipChain;  // PassesClipping's
  // Per group: the camera points are measured with, and its ray once asked for.
  const Camera* _camera = nullptr;
  bool _rayMade = false;
  Ray _ray;
  // Per group: the masks above the group's canvas.
  Clip _clipAbove = Clip::Unknown;
};

}  // namespace engine
