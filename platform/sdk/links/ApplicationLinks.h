#pragma once
// The platform's application links: the address that opened the app (empty
// when none did), the notification raised when a link activates the running
// app, and addresses the app asks the platform to open (a store page).
// One per world: world.Get<ApplicationLinks>() or ApplicationLinks::Current().
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {
class World;
}

namespace engine::sdk {

class ApplicationLinks {
 public:
  explicit ApplicationLinks(World&) {}
  static ApplicationLinks& Current();

  const std::string& AbsoluteUrl() const { return _absoluteUrl; }
  Event<const std::string&> deepLinkActivated;

  // The app was started by this link (before the services start).
  void SetStartLink(std::string url) { _absoluteUrl = std::move(url); }
  // A link opens the running app: it becomes the address and is announced.
  void Activate(const std::string& url);

  // Hands the address to the platform; here it is kept and logged.
  void OpenUrl(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return _opened; }

 private:
  std::string _absoluteUrl;
  std::vector<std::string> _opened;
};

}  // namespace engine::sdk
