/*
 * Projects the brush position onto each listed surface's plane and hands the local point to
 * PaintAt, skipping surfaces that are gone, inactive or disabled, or whose plane is farther away
 * than the reach.
 */
#include "platform/paint/PaintBrush.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine::paint {

void PaintBrush::Update() { PaintNow(); }

int PaintBrush::PaintNow() {
  int changed = 0;
  const Vector3 tip = transform().position();
  for (const Weak<PaintSurface>& weak : surfaces) {
    PaintSurface* surface = weak.Get();
    if (!surface || !surface->IsActiveAndEnabled()) continue;
    const Vector3 local = surface->transform().InverseTransformPoint(tip);
    if (std::fabs(local.z) > reach) continue;
    changed += surface->PaintAt(local, radius, color, opacity);
  }
  return changed;
}

}  // namespace engine::paint
