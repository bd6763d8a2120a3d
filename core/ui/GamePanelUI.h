#pragma once
// The game panel: level number, money counters and the panel's buttons.
// Seam: only the restart button's event, which the level manager listens to;
// the panel itself comes with the screens' change.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI::Panels {

class GamePanelUI : public engine::Component {
 public:
  // The player asked to play the level again.
  static engine::Event<> RestartLevelClicked;
};

}  // namespace MiniGameSystem::UI::Panels
