#include "core/ui/UIManager.h"

#include "platform/engine/Log.h"

namespace MiniGameSystem::UI {

void UIManager::Initialize() { engine::Debug::Log("UIManager: initialized; no screens are registered yet"); }

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& /*parameters*/,
                              const std::function<void()>& /*onComplete*/) {
  // Without a registered screen the popup cannot open, so its completion does not run either.
  engine::Debug::LogFormat("UIManager: ChangeToPopup({}): no screen is registered for it yet", ToString(popupType));
}

}  // namespace MiniGameSystem::UI
