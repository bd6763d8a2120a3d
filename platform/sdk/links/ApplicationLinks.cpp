/*
 * Stores links and announces activations; opening an address only records and logs it.
 */
#include "platform/sdk/links/ApplicationLinks.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {

ApplicationLinks& ApplicationLinks::Current() { return World::Current().Get<ApplicationLinks>(); }

void ApplicationLinks::Activate(const std::string& url) {
  // Stored before raising, so a listener that reads AbsoluteUrl() sees the new link.
  _absoluteUrl = url;
  deepLinkActivated.Raise(url);
}

void ApplicationLinks::OpenUrl(const std::string& url) {
  _opened.push_back(url);
  Debug::LogFormat("ApplicationLinks: opening {}", url);
}

}  // namespace engine::sdk
