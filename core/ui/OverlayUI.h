#pragma once
// An overlay: any number may be open together. Overlays placed over world
// positions re-lay themselves on Updated, raised after the resolution changes.
#include "core/ui/BaseUI.h"
#include "core/ui/OverlayTypes.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI {

class OverlayUI : public BaseUI {
 public:
  OverlayTypes _type = OverlayTypes::FeedBackOverlay;  // set with the scene
  OverlayTypes OverlayType() const { return _type; }

  static engine::Event<> Updated;
  static void UpdateOverlays();
};

}  // namespace MiniGameSystem::UI
