#pragma once
// Stand-in for the mesh-painting package: a paintable surface is a grid of
// texels over a rectangle in its object's local XY plane; a brush, while it is
// enabled and active, paints the texels of its surfaces that lie within its
// radius each frame; a change counter counts the texels of a surface that
// differ from a reference value (the surface's start value for a count that
// rises while painting, the finished value for one that falls). Deterministic:
// the same brush path paints the same texels.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine::sdk {

class PaintSurface : public Component {
 public:
  Vector2 size{1, 1};  // local units, centred on the object
  int columns = 32;
  int rows = 32;
  float startValue = 0;  // every texel's value before any painting

  // Moves the texels within `radius` (world units, in 3D) of the point towards
  // `value` by `opacity` of the way.
  void Paint(Vector3 worldPoint, float radius, float opacity, float value);
  float Texel(int column, int row) const;
  int TexelCount() const { return columns * rows; }
  // Texels whose value differs from `reference` by more than half.
  int CountDiffering(float reference) const;
  // The texels exist: the surface has woken or been painted.
  bool HasTexels() const { return !_texels.empty(); }

  void Awake() override;

 private:
  void EnsureTexels();
  std::vector<float> _texels;
};

class PaintBrush : public Component {
 public:
  std::vector<Weak<PaintSurface>> surfaces;
  float radius = 0.1f;
  float opacity = 1;
  float value = 1;  // what the brush paints

  void Update() override;
};

class ChangeCounter : public Component {
 public:
  Weak<PaintSurface> surface;
  float reference = 0;

  // Counted texels; 0 until the surface has measured (see HasMeasured).
  int Count() const;
  // The surface's texels exist; before that a count of 0 means nothing.
  bool HasMeasured() const;
  // Count over the surface's texels.
  float Ratio() const;
};

}  // namespace engine::sdk
