#pragma once
// Tells whether the device has internet and shows or hides the no-connection
// popup. The level loader waits behind the popup before it asks for an
// interstitial (see LevelManager).
#include "core/ui/PopupUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem::Managers {

class ConnectionCheckerManager : public engine::Component {
  struct StaticState {
    engine::Weak<ConnectionCheckerManager> _instance;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // ---- set with the scene, or found at initialisation ----
  engine::Weak<UI::PopupUI> _noConnectionPopupUI;

  ConnectionCheckerManager() : Component(NoUpdates{}) {}

  static ConnectionCheckerManager* Instance() { return statics->_instance.Get(); }

  void Initialize();
  // True when the platform reports any internet reachability (carrier or local network).
  static bool CheckIsConnectionValid();
  // Straight on the popup: the UI manager's active popup is left alone.
  static void OpenPopup();
  // Closing a popup that never opened does nothing.
  static void ClosePopup();

  UI::PopupUI* NoConnectionPopup() const { return _noConnectionPopupUI.Get(); }

 private:
  void FindPopup();
  static UI::PopupUI* Popup();
};

}  // namespace MiniGameSystem::Managers
