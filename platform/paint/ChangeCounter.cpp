/*
 * Counts the texels of a paint surface that differ from a baseline copied in Start. LateUpdate
 * recounts only when the surface's version has moved on, and Ratio divides the stored count
 * without recounting.
 */
#include "platform/paint/ChangeCounter.h"

namespace engine::paint {

void ChangeCounter::Start() {
  _initial.clear();
  _count = 0;
  if (PaintSurface* s = surface.Get()) {
    _initial = s->Texels();
    _countedVersion = s->Version();
  }
  _started = true;
}

void ChangeCounter::LateUpdate() {
  PaintSurface* s = surface.Get();
  if (!s || s->Version() == _countedVersion) return;
  Recount();
}

void ChangeCounter::Recount() {
  // A call before Start takes the baseline now, so it counts zero changes.
  if (!_started) Start();
  PaintSurface* s = surface.Get();
  if (!s) return;
  const std::vector<Color>& texels = s->Texels();
  // A surface resized after the first frame counts against its base colour.
  if (_initial.size() != texels.size()) _initial.assign(texels.size(), s->baseColor);
  int count = 0;
  // Compares current colours, not strokes: a texel painted and then restored counts as unchanged.
  for (std::size_t i = 0; i < texels.size(); ++i)
    if (!(texels[i] == _initial[i])) ++count;
  _count = count;
  _countedVersion = s->Version();
}

float ChangeCounter::Ratio() const {
  const PaintSurface* s = surface.Get();
  if (!s || s->TexelCount() == 0) return 0.0f;
  return static_cast<float>(_count) / static_cast<float>(s->TexelCount());
}

}  // namespace engine::paint
