#pragma once
// The app's remote configuration on this machine: the activated snapshot is
// cached in the data directory between runs, and fetches answer from a local
// file or an HTTP address.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace Zembrio::Orvelle {

struct LocalRemoteConfigOptions {
  std::filesystem::path dataDirectory;  // holds the cache, remote-config-cache.json
  // What a fetch answers: a JSON object of key to value. The address wins when both are given.
  std::optional<std::filesystem::path> file;
  std::optional<std::string> url;
  double urlTimeoutSeconds = 10;
};

inline constexpr const char* RemoteConfigCacheFileName = "remote-config-cache.json";

// Run after the World is created and before the services start. Without a
// file or an address every fetch fails (logged), and the game starts on the
// cached or built-in values.
void ConnectLocalRemoteConfig(engine::World& world, const LocalRemoteConfigOptions& options);

}  // namespace Zembrio::Orvelle
