/*
 * Simulates painting on a grid of floats. Each frame a brush passes its position to its surfaces,
 * which blend the texels in reach towards the brush's value, and a change counter reads the same
 * grid to tell how much differs from its reference.
 */
#include "platform/sdk/painting/MeshPainting.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine::sdk {

void PaintSurface::Awake() { EnsureTexels(); }

void PaintSurface::EnsureTexels() {
  // A column or row count of zero or less gives an empty grid. When the count changes, the grid is
  // refilled with startValue and earlier paint is lost.
  const auto count = static_cast<std::size_t>(columns > 0 && rows > 0 ? columns * rows : 0);
  if (_texels.size() != count) _texels.assign(count, startValue);
}

void PaintSurface::Paint(Vector3 worldPoint, float radius, float opacity, float value) {
  EnsureTexels();
  const Transform& t = transform();
  const float r2 = radius * radius;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The half puts the point at the texel's centre: with 32 columns over a width of 1, column 0
      // lies at -0.484375 and column 31 at 0.484375.
      const Vector3 local{(static_cast<float>(column) + 0.5f) / static_cast<float>(columns) * size.x - size.x / 2,
                          (static_cast<float>(row) + 0.5f) / static_cast<float>(rows) * size.y - size.y / 2, 0.0f};
      const Vector3 d = t.TransformPoint(local) - worldPoint;
      if (glm::dot(d, d) > r2) continue;
      float& texel = _texels[static_cast<std::size_t>(row * columns + column)];
      // Repeated strokes close in on the value: from 0 towards 1 at opacity 0.25, the texel
      // becomes 0.25, then 0.4375.
      texel += (value - texel) * Clamp01(opacity);
    }
  }
}

float PaintSurface::Texel(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns || row >= rows || _texels.empty()) return startValue;
  return _texels[static_cast<std::size_t>(row * columns + column)];
}

int PaintSurface::CountDiffering(float reference) const {
  int count = 0;
  for (float texel : _texels)
    if (std::abs(texel - reference) > 0.5f) ++count;
  return count;
}

void PaintBrush::Update() {
  const Vector3 at = transform().position();
  // Blends once per frame, so an opacity below 1 builds up with the number of frames.
  for (auto& surface : surfaces)
    if (PaintSurface* s = surface.Get()) s->Paint(at, radius, opacity, value);
}

int ChangeCounter::Count() const {
  const PaintSurface* s = surface.Get();
  return s ? s->CountDiffering(reference) : 0;
}

bool ChangeCounter::HasMeasured() const {
  const PaintSurface* s = surface.Get();
  return s && s->HasTexels();
}

float ChangeCounter::Ratio() const {
  const PaintSurface* s = surface.Get();
  // The count check keeps an empty grid from dividing by zero.
  return s && s->TexelCount() > 0 ? static_cast<float>(Count()) / static_cast<float>(s->TexelCount()) : 0.0f;
}

}  // namespace engine::sdk
