/*
 * Points the world's remote-configuration service at its cache file, then at one source for
 * fetches: the address, else the file, else none.
 */
#include "services/remoteconfig/LocalRemoteConfig.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/remoteconfig/HttpGet.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"

namespace Zembrio::Orvelle {

void ConnectLocalRemoteConfig(engine::World& world, const LocalRemoteConfigOptions& options) {
  auto& remote = world.Get<engine::sdk::RemoteConfigService>();
  // Set before a source is chosen, and even without one, because the cached values are then what
  // can still be used.
  remote.SetCacheFile(options.dataDirectory / RemoteConfigCacheFileName);
  if (options.url) {
    // The log gets the redacted form; the address as given goes to FetchFromUrl alone.
    engine::Debug::LogFormat("Remote configuration is fetched from {}", engine::sdk::RedactedUrl(*options.url));
    remote.FetchFromUrl(*options.url, options.urlTimeoutSeconds);
  } else if (options.file) {
    engine::Debug::LogFormat("Remote configuration is fetched from the file {}", options.file->string());
    remote.FetchFromFile(*options.file);
  } else {
    engine::Debug::LogWarning(
        "No remote configuration file or address given: fetches fail and the cached or built-in values stay");
  }
}

}  // namespace Zembrio::Orvelle
