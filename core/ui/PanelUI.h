#pragma once
// A panel: at most one is active at a time, switched by the UI manager.
#include "core/ui/BaseUI.h"
#include "core/ui/PanelTypes.h"

namespace MiniGameSystem::UI {

class PanelUI : public BaseUI {
 public:
  PanelTypes _type = PanelTypes::GamePanel;  // set with the scene
  PanelTypes PanelType() const { return _type; }
};

}  // namespace MiniGameSystem::UI
