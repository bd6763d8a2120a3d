#pragma once
// The app's services on this machine: the SDK stand-ins write their traffic to
// the data directory and answer remote configuration from a local file.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class World;
namespace sdk {
class AnalyticsDestination;
}
}  // namespace engine

namespace Zembrio::Orvelle {

struct LocalServicesOptions {
  // analytics.jsonl and attribution.jsonl go here.
  std::filesystem::path dataDirectory;
  // A JSON object of remote key to value: the remote defaults, and what a fetch
  // answers. None: no defaults, and every fetch fails.
  std::optional<std::filesystem::path> remoteConfigFile;
  // What a fetch answers instead of the file, over HTTP.
  std::optional<std::string> remoteConfigUrl;
  // The IP-country services' list (IPLocation::ServicesFromFile); none: no
  // lookup is made and the country stays "-".
  std::optional<std::filesystem::path> countryServicesFile;
  // Also sees what reaches the cloud analytics destination (typed parameters); none: nobody watches.
  std::shared_ptr<engine::sdk::AnalyticsDestination> cloudAnalyticsObserver;
};

// Analytics (one line per destination per event) to DIR/analytics.jsonl,
// attribution to DIR/attribution.jsonl, crash reports to DIR/crash.log, remote
// configuration fetched from the file or address with its cache in DIR, HTTP
// requests over the network (each with a 10 s time-out).
// Run after the World is created: the services' statics are reset with it.
void ConnectLocalSdks(engine::World& world, const LocalServicesOptions& options);

// Without a boot scene (tests of the services alone): the services' object (kept across scene loads)
// with RCManager, which applies the defaults at once and fetches, and
// OrvelleInitializer, hooked to the game's start events. Run after the game's
// managers are registered by name and after ConnectLocalSdks.
engine::GameObject& StartServices(engine::World& world);

}  // namespace Zembrio::Orvelle
