// The link the game is opened with, and the parameters read back from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzWorld.h"
#include "services/deeplinks/DeepLinkManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  clinic::fuzz::RemoteConfigWorld();  // the manager reads the link through the running world
  const std::string link(clinic::fuzz::AsText(data, size));
  Zembrio::Orvelle::DeepLinkManager::OnDeepLinkActivated(link);
  for (const char* key : {"campaign", "source", "", ","})
    (void)Zembrio::Orvelle::DeepLinkManager::GetDeepLinkParameter(key);
  return 0;
}
