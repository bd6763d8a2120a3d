#pragma once
// The registry and switch of the game's screens, under the game manager.
// Seam: the screens come with a later change, which fills in the registry;
// until then the calls of the level flow are logged and nothing opens.
#include <any>
#include <functional>

#include "core/ui/PopupTypes.h"
#include "platform/engine/Component.h"

namespace MiniGameSystem::UI {

class UIManager : public engine::Component {
 public:
  void Initialize();
  // Opens the popup of that type with the parameters (the level-complete popup
  // gets the finish array of the level).
  void ChangeToPopup(PopupTypes popupType, const std::any& parameters, const std::function<void()>& onComplete);
};

}  // namespace MiniGameSystem::UI
