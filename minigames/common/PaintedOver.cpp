/*
 * Covers a surface in one colour with a single dab at start, or does nothing when no surface is
 * set.
 */
#include "minigames/common/PaintedOver.h"

#include "platform/paint/PaintSurface.h"

namespace MiniGames::Common {

void PaintedOver::Start() {
  engine::paint::PaintSurface* surface = _surface.Get();
  if (!surface) return;
  // The radius is the full diagonal, so one dab reaches every corner: sides of 3 and 4 give 5.
  surface->PaintAt({0, 0, 0}, glm::length(surface->size), _color);
}

}  // namespace MiniGames::Common
