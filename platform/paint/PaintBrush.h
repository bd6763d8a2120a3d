#pragma once
// A painter of the mesh-painting layer: each frame while enabled it paints its
// colour on every listed surface it touches, around its contact point (its
// position projected onto the surface's plane).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/paint/PaintSurface.h"

namespace engine::paint {

class PaintBrush : public Component {
 public:
  // ---- set with the scene ----
  std::vector<Weak<PaintSurface>> surfaces;
  float radius = 0.05f;  // around the contact point, in the surface's local units
  float reach = 0.05f;   // farthest distance from a surface's plane that still touches it
  Color color = Color::black;
  float opacity = 1.0f;  // share of the way to `color` a texel goes per paint

  void Update() override;
  // Paints once now; returns the texels changed.
  int PaintNow();
};

}  // namespace engine::paint
