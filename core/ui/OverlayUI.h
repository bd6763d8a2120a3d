#pragma once
// An overlay: any number may be open together. Overlays placed over world
// positions re-lay themselves on Updated, raised after the resolution changes.
#include "core/ui/BaseUI.h"
#include "core/ui/OverlayTypes.h"
#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem::UI {

class OverlayUI : public BaseUI {
  struct StaticState {
    engine::Event<> Updated;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  OverlayTypes _type = OverlayTypes::FeedBackOverlay;  // set with the scene
  OverlayTypes OverlayType() const { return _type; }

  static inline engine::Event<>& Updated = statics->Updated;
  static void UpdateOverlays();
};

}  // namespace MiniGameSystem::UI
