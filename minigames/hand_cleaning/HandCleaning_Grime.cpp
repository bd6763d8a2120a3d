/*
 * Covers a surface with one dab of colour from its centre when the scene starts.
 */
#include "minigames/hand_cleaning/HandCleaning_Grime.h"

#include "platform/paint/PaintSurface.h"

namespace MiniGames::HandCleaning {

void HandCleaning_Grime::Start() {
  engine::paint::PaintSurface* surface = _surface.Get();
  if (!surface) return;
  // The radius is the full diagonal, twice what the corners need.
  surface->PaintAt({0, 0, 0}, glm::length(surface->size), _color);
}

}  // namespace MiniGames::HandCleaning
