/*
 * Tells listening overlays to lay themselves out again.
 */
#include "core/ui/OverlayUI.h"

namespace MiniGameSystem::UI {

void OverlayUI::UpdateOverlays() {
  if (Updated.HasHandlers()) Updated.Raise();
}

}  // namespace MiniGameSystem::UI
