#pragma once
// The UI hit test the pointer dispatch uses.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class World;
class Graphic;

// Every drawn (active, enabled, under enabled canvases), raycast-target graphic
// whose rect contains the screen point and whose canvas groups all block
// raycasts, and that no RectMask2D above clips away, topmost first: overlay canvases above camera and world canvases,
// then higher sorting order first, then for equal orders the canvas later in the
// hierarchy; within a canvas, later in hierarchy pre-order is on top. A nested
// canvas that overrides sorting is ordered as a canvas of its own. The layout
// pass runs first, so the rects are those of this moment.
std::vector<Graphic*> RaycastGraphics(World& world, Vector2 screenPoint);

}  // namespace engine
