#include "services/LocalServices.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/Orvelle.h"
#include "services/OrvelleInitializer.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCManager.h"

namespace Zembrio::Orvelle {

void ConnectLocalSdks(engine::World& world, const LocalServicesOptions& options) {
  auto analyticsFile = std::make_shared<engine::sdk::JsonLinesFile>(options.dataDirectory / "analytics.jsonl");
  for (AnalyticPlatform platform : AllAnalyticPlatforms)
    Orvelle::AnalyticManager.SetDestination(platform, std::make_shared<engine::sdk::JsonLinesAnalyticsDestination>(
                                                          analyticsFile, std::string(AnalyticPlatformName(platform))));

  world.Get<engine::sdk::AttributionSdk>().SetOutput(
      std::make_shared<engine::sdk::JsonLinesFile>(options.dataDirectory / "attribution.jsonl"));

  auto& remoteConfig = world.Get<engine::sdk::RemoteConfigService>();
  if (options.remoteConfigFile) {
    if (remoteConfig.LoadDefaultsFromFile(*options.remoteConfigFile))
      engine::Debug::LogFormat("Remote configuration defaults read from {} ({} keys)",
                               options.remoteConfigFile->string(), remoteConfig.Defaults().size());
    remoteConfig.FetchFromFile(*options.remoteConfigFile);
  } else {
    engine::Debug::LogWarning("No remote configuration file given: no remote defaults, and fetches fail");
  }
}

engine::GameObject& StartServices(engine::World& world) {
  engine::GameObject& services = world.CreateObject("Orvelle");
  world.DontDestroyOnLoad(services);
  auto& rcManager = services.AddComponent<RCManager>();
  auto& initializer = services.AddComponent<OrvelleInitializer>();

  CloudRCManager::Initialize();
  engine::Weak<RCManager> manager(rcManager);
  CloudRCManager::Initialized.Add([manager] {
    if (manager) manager->Initialize(RCClientSetup{});
  });

  if (!initializer.DetectMiniGameSystem())
    engine::Debug::LogWarning(
        "OrvelleInitializer: the mini-game system's managers are not registered; "
        "MainSceneLoaded will not be raised");
  return services;
}

}  // namespace Zembrio::Orvelle
