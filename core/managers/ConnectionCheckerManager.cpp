#include "core/managers/ConnectionCheckerManager.h"

#include "core/managers/GameManager.h"
#include "core/ui/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/network/NetworkReachability.h"

namespace MiniGameSystem::Managers {

void ConnectionCheckerManager::Initialize() {
  statics->_instance = this;
  FindPopup();
}

// Screens the UI manager has initialised are switched off while closed, so
// inactive ones are looked at too, the UI manager's registry first.
void ConnectionCheckerManager::FindPopup() {
  if (_noConnectionPopupUI) return;
  if (UI::UIManager* ui = GameManager::UIManager())
    _noConnectionPopupUI = ui->GetPopupUI<UI::PopupUI>(UI::PopupTypes::NoConnectionPopup);
  if (_noConnectionPopupUI) return;
  for (UI::PopupUI* popup : engine::World::Current().FindObjectsOfType<UI::PopupUI>(true)) {
    if (popup->PopupType() != UI::PopupTypes::NoConnectionPopup) continue;
    _noConnectionPopupUI = popup;
    return;
  }
  engine::Debug::LogWarning("ConnectionCheckerManager: no no-connection popup in the scene");
}

// The first level loads before the game manager initialises this manager, so
// the popup is found through the game manager's handle when asked for early.
UI::PopupUI* ConnectionCheckerManager::Popup() {
  ConnectionCheckerManager* manager = statics->_instance.Get();
  if (!manager) manager = GameManager::ConnectionCheckerManager();
  if (!manager) return nullptr;
  manager->FindPopup();
  return manager->NoConnectionPopup();
}

bool ConnectionCheckerManager::CheckIsConnectionValid() {
  return engine::sdk::NetworkReachability::Current().Query() != engine::sdk::InternetReachability::NotReachable;
}

void ConnectionCheckerManager::OpenPopup() {
  UI::PopupUI* popup = Popup();
  if (!popup) {
    engine::Debug::LogWarning("ConnectionCheckerManager: no connection, and no popup to say so");
    return;
  }
  popup->Initialize();
  popup->Open({});
}

void ConnectionCheckerManager::ClosePopup() {
  if (UI::PopupUI* popup = Popup()) popup->Close(nullptr);
}

}  // namespace MiniGameSystem::Managers
