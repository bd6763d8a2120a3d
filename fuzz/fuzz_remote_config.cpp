// A fetched or cached remote configuration: the JSON document, then every game
// key of it applied to the game configuration, as at start-up.
#include <cstddef>
#include <cstdint>

#include "core/config/GameConfig.h"
#include "fuzz/FuzzWorld.h"
#include "platform/engine/World.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCClientSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::World& world = clinic::fuzz::RemoteConfigWorld();
  auto values = engine::sdk::RemoteConfigService::ParseValues(clinic::fuzz::AsText(data, size), "fuzz");
  if (!values) return 0;
  world.Get<engine::sdk::RemoteConfigService>().SetDefaults(std::move(*values));
  Zembrio::Orvelle::CloudRCManager::UpdateCurrentConfig();
  MiniGameSystem::GameData::GameConfig::ResetToDefaults();
  Zembrio::Orvelle::RCClientSetup{}.ApplyConfiguration(/*isStartupApply=*/true, /*isAppResumeApply=*/false);
  return 0;
}
