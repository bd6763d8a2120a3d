/*
 * Stores the texel grid and paints discs into it. Every access to the colours first goes through
 * EnsureTexels, which creates the grid on demand. PaintAt raises the version only when a texel
 * really changed, so a reader can compare versions instead of colours.
 */
#include "platform/paint/PaintSurface.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {

// A change of texel count refills the whole grid with the base colour and drops earlier paint.
void PaintSurface::EnsureTexels() const {
  const auto count = static_cast<std::size_t>(TexelCount());
  if (_texels.size() != count) _texels.assign(count, baseColor);
}

const std::vector<Color>& PaintSurface::Texels() const {
  EnsureTexels();
  return _texels;
}

Color PaintSurface::Texel(int x, int y) const {
  EnsureTexels();
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear;
  return _texels[static_cast<std::size_t>(y * width + x)];
}

Vector2 PaintSurface::TexelCentre(int x, int y) const {
  return {-0.5f * size.x + (static_cast<float>(x) + 0.5f) * size.x / static_cast<float>(width),
          -0.5f * size.y + (static_cast<float>(y) + 0.5f) * size.y / static_cast<float>(height)};
}

int PaintSurface::PaintAt(Vector3 localPoint, float radius, Color color, float opacity) {
  EnsureTexels();
  if (TexelCount() == 0 || radius < 0.0f || !std::isfinite(radius)) return 0;
  if (!(opacity > 0.0f)) return 0;  // also NaN
  opacity = std::min(opacity, 1.0f);
  // Only the texels of the brush's bounding square are tested.
  const float texelW = size.x / static_cast<float>(width);
  const float texelH = size.y / static_cast<float>(height);
  auto column = [&](float lx) { return static_cast<int>(std::floor((lx + 0.5f * size.x) / texelW)); };
  auto row = [&](float ly) { return static_cast<int>(std::floor((ly + 0.5f * size.y) / texelH)); };
  // With 32 columns over a width of 1, radius 0.05 around x = 0 gives columns floor(14.4) = 14 to
  // floor(17.6) = 17. Clamping keeps a brush that overhangs the edge inside the grid.
  const int x0 = std::max(0, column(localPoint.x - radius));
  const int x1 = std::min(width - 1, column(localPoint.x + radius));
  const int y0 = std::max(0, row(localPoint.y - radius));
  const int y1 = std::min(height - 1, row(localPoint.y + radius));
  int changed = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vector2 c = TexelCentre(x, y);
      const float dx = c.x - localPoint.x;
      const float dy = c.y - localPoint.y;
      if (dx * dx + dy * dy > radius * radius) continue;
      Color& texel = _texels[static_cast<std::size_t>(y * width + x)];
      if (texel == color) continue;
      const Color painted = opacity >= 1.0f ? color : LerpUnclamped(texel, color, opacity);
      // A blend too small to alter the stored floats counts as no change.
      if (painted == texel) continue;
      texel = painted;
      ++changed;
    }
  }
  if (changed > 0) ++_version;
  return changed;
}

}  // namespace engine::paint
