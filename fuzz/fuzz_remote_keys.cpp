// One remote value, whatever its text, as the value of every key the game
// reads: the level-order, string-list, int-list and "MGConfigs" parsers and the
// typed getters all meet it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/config/GameConfig.h"
#include "fuzz/FuzzWorld.h"
#include "platform/engine/World.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCClientSetup.h"

namespace {

constexpr const char* Keys[] = {
    "MGConfigs",
    "LevelOrder",
    "PrimaryMoneyBubbleGames",
    "SecondaryMoneyBubbleGames",
    "KeyUsingGames",
    "TutorialHandGames",
    "RateUsShowInEachXCall",
    "ShowRateUsAfterLevel",
    "GameDescriptions",
    "GamesHavingToolset",
    "ShowFailScreen",
    "UseDelayForFailScreen",
    "UseXpForMoney",
    "InGameUiEnabled",
    "LevelUpSystemEnabled",
    "LevelUpSystemGap",
    "IsNoConnectionPopupActive",
    "InterstitialRequestGaps",
    "RewardedRequestGaps",
    "InterstitialShowGap",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::World& world = clinic::fuzz::RemoteConfigWorld();
  const std::string text(clinic::fuzz::AsText(data, size));
  engine::sdk::RemoteValues values;
  for (const char* key : Keys) values.emplace(key, text);
  world.Get<engine::sdk::RemoteConfigService>().SetDefaults(std::move(values));
  Zembrio::Orvelle::CloudRCManager::UpdateCurrentConfig();
  MiniGameSystem::GameData::GameConfig::ResetToDefaults();
  Zembrio::Orvelle::RCClientSetup{}.ApplyConfiguration(/*isStartupApply=*/true, /*isAppResumeApply=*/false);
  return 0;
}
