#pragma once
// A paintable texture as the mesh-painting layer keeps it: a grid of texels
// laid over a rectangle of the object's local x-y plane, centred on its origin.
// Nothing is drawn; brushes write texel colours and change counters read them.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::paint {

class PaintSurface : public Component {
 public:
  PaintSurface() : Component(NoUpdates{}) {}

  // ---- set with the scene ----
  int width = 32;            // texels along local x
  int height = 32;           // texels along local y
  Vector2 size{1.0f, 1.0f};  // local units covered
  Color baseColor = Color::white;

  int TexelCount() const { return width > 0 && height > 0 ? width * height : 0; }
  Color Texel(int x, int y) const;
  // Paints the texels whose centres lie within `radius` (local units) of the
  // local point, each moved `opacity` (0 to 1) of the way to `color`; returns
  // how many changed colour.
  int PaintAt(Vector3 localPoint, float radius, Color color, float opacity = 1.0f);
  // Bumped by every paint that changed a texel.
  std::uint64_t Version() const { return _version; }
  const std::vector<Color>& Texels() const;
  // The centre of texel (x, y) in local units.
  Vector2 TexelCentre(int x, int y) const;

 private:
  void EnsureTexels() const;

  mutable std::vector<Color> _texels;
  std::uint64_t _version = 0;
};

}  // namespace engine::paint
