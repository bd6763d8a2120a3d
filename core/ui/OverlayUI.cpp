#include "core/ui/OverlayUI.h"

#include "platform/engine/StaticReset.h"

namespace MiniGameSystem::UI {

engine::Event<> OverlayUI::Updated;

namespace {
[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { OverlayUI::Updated.Clear(); });
}  // namespace

void OverlayUI::UpdateOverlays() {
  if (Updated.HasHandlers()) Updated.Raise();
}

}  // namespace MiniGameSystem::UI
