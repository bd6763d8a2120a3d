/*
 * Sets up the services to run on a local machine, in two steps. ConnectLocalSdks gives analytics,
 * attribution, HTTP, the cloud and remote configuration their local outputs and sources;
 * StartServices then creates the persistent services object and starts the managers that use them.
 * The connections have to be made first, so that what the managers send and fetch already has its
 * destination.
 */
#include "services/LocalServices.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/http/HttpRequests.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/Orvelle.h"
#include "services/OrvelleInitializer.h"
#include "services/cloud/CloudAppManager.h"
#include "services/cloud/LocalCloud.h"
#include "services/location/IPLocation.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/LocalRemoteConfig.h"
#include "services/remoteconfig/RCManager.h"

namespace Zembrio::Orvelle {

void ConnectLocalSdks(engine::World& world, const LocalServicesOptions& options) {
  // One file object is shared by the destinations; the platform name passed to each tells their
  // lines apart.
  auto analyticsFile = std::make_shared<engine::sdk::JsonLinesFile>(options.dataDirectory / "analytics.jsonl");
  for (AnalyticPlatform platform : AllAnalyticPlatforms) {
    std::shared_ptr<engine::sdk::AnalyticsDestination> destination =
        std::make_shared<engine::sdk::JsonLinesAnalyticsDestination>(analyticsFile,
                                                                     std::string(AnalyticPlatformName(platform)));
    if (platform == AnalyticPlatform::Cloud && options.cloudAnalyticsObserver)
      destination = std::make_shared<engine::sdk::ObservedAnalyticsDestination>(std::move(destination),
                                                                                options.cloudAnalyticsObserver);
    Orvelle::AnalyticManager.SetDestination(platform, std::move(destination));
  }

  world.Get<engine::sdk::AttributionSdk>().SetOutput(
      std::make_shared<engine::sdk::JsonLinesFile>(options.dataDirectory / "attribution.jsonl"));

  world.Get<engine::sdk::HttpRequests>().UseNetwork();
  if (options.countryServicesFile) {
    // A list that can't be read leaves the possible services as they were.
    if (auto services = IPLocation::ServicesFromFile(*options.countryServicesFile))
      IPLocation::SetPossibleServices(std::move(*services));
  }

  // Both get the same data directory; remote configuration also takes the optional file and
  // address, either of which may be absent.
  ConnectLocalCloud(world, options.dataDirectory);
  ConnectLocalRemoteConfig(world, {options.dataDirectory, options.remoteConfigFile, options.remoteConfigUrl});
}

engine::GameObject& StartServices(engine::World& world) {
  engine::GameObject& services = world.CreateObject("Orvelle");
  world.DontDestroyOnLoad(services);
  auto& rcManager = services.AddComponent<RCManager>();
  auto& initializer = services.AddComponent<OrvelleInitializer>();

  CloudAppManager::Initialize();
  CloudRCManager::Initialize();
  Orvelle::AnalyticManager.Initialize();
  Orvelle::AnalyticManager.EnableAnalytics();
  // The handler can outlive the services object, so it holds the manager weakly and does nothing
  // once that is gone.
  engine::Weak<RCManager> manager(rcManager);
  CloudRCManager::Initialized.Add([manager] {
    // The manager is initialized from the cloud's Initialized event, not directly, so it doesn't
    // start before the cloud side is ready.
    if (manager) manager->Initialize(RCClientSetup{});
  });

  // Failing to find the managers is not fatal: the services object is still returned, with its
  // components running.
  if (!initializer.DetectMiniGameSystem())
    engine::Debug::LogWarning(
        "OrvelleInitializer: the mini-game system's managers are not registered; "
        "MainSceneLoaded will not be raised");
  return services;
}

}  // namespace Zembrio::Orvelle
