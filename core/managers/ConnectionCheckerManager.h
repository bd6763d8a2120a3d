#pragma once
// Tells whether the device has internet and shows or hides the no-connection popup.
// Seam: the headless build is always connected, and the popup comes with the
// screens' change, which fills in this class.
#include "platform/engine/Component.h"

namespace MiniGameSystem::Managers {

class ConnectionCheckerManager : public engine::Component {
 public:
  static ConnectionCheckerManager* Instance() { return _instance.Get(); }

  void Initialize();
  static bool CheckIsConnectionValid();
  static void OpenPopup();
  static void ClosePopup();

  static void ResetStatics();

 private:
  static engine::Weak<ConnectionCheckerManager> _instance;
};

}  // namespace MiniGameSystem::Managers
