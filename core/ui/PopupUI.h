#pragma once
// A popup: at most one is active at a time, opened by the UI manager with
// parameters.
#include "core/ui/BaseUI.h"
#include "core/ui/PopupTypes.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace MiniGameSystem::UI {

class PopupUI : public BaseUI {
 public:
  PopupTypes _type = PopupTypes::LevelCompletePopup;  // set with the scene
  // Covers the screen behind the popup.
  engine::Weak<engine::Image> _backGroundInputBlocker;

  PopupTypes PopupType() const { return _type; }
};

}  // namespace MiniGameSystem::UI
