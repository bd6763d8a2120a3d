#pragma once
// The remote-configuration start as the facade runs it: the manager on the
// services object, the cloud platform and the client started, the manager
// initialised once the client is, and the notification service started with
// analytics. Every FetchingCompleted is recorded with what the game saw then.
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "platform/engine/Time.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/cloud/CloudPlatform.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/Orvelle.h"
#include "services/cloud/CloudAppManager.h"
#include "services/cloud/CloudAuthManager.h"
#include "services/cloud/NotificationManager.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace remoteconfig_test {

using MiniGameSystem::GameData::GameConfig;
using MiniGameSystem::GameData::LevelIDs;
using Zembrio::Orvelle::CloudAppManager;
using Zembrio::Orvelle::CloudRCManager;
using Zembrio::Orvelle::NotificationManager;
using Zembrio::Orvelle::RCClientSetup;
using Zembrio::Orvelle::RCManager;

// An earlier run's activated values, and what a fetch brings.
inline const engine::sdk::RemoteValues CachedValues{{"ConfigID", "Cached"}, {"LevelOrder", R"("Ca","Aa")"}};
inline const engine::sdk::RemoteValues FetchedValues{{"ConfigID", "Fetched"}, {"LevelOrder", R"("Ba","Aa")"}};
inline const std::vector<LevelIDs> CachedOrder{LevelIDs::Ca, LevelIDs::Aa};
inline const std::vector<LevelIDs> FetchedOrder{LevelIDs::Ba, LevelIDs::Aa};

// The facade's analytics start, which starts the notification service.
inline void StartAnalyticsAsTheFacadeDoes() {
  auto& analytics = Zembrio::Orvelle::Orvelle::AnalyticManager;
  analytics.Initialize();
  analytics.EnableAnalytics();
  Zembrio::Orvelle::CloudAuthManager::Initialize();
  NotificationManager::Initialize();
}

// The facade's remote-configuration start for a manager made at boot, then
// (unless held back) its analytics start.
inline void StartAsTheFacadeDoes(RCManager& manager, bool startAnalytics = true) {
  CloudAppManager::Initialize();
  CloudRCManager::Initialize();
  engine::Weak<RCManager> weak(manager);
  CloudRCManager::Initialized.Add([weak] {
    if (weak) weak->Initialize(RCClientSetup{});
  });
  if (startAnalytics) StartAnalyticsAsTheFacadeDoes();
}

class RemoteConfigTest : public services_test::ServicesTest {
 protected:
  engine::sdk::RemoteConfigService& remote = world.Get<engine::sdk::RemoteConfigService>();
  engine::sdk::CloudPlatform& cloudPlatform = world.Get<engine::sdk::CloudPlatform>();
  engine::sdk::AttributionSdk& attribution = world.Get<engine::sdk::AttributionSdk>();
  RCManager* manager = nullptr;

  struct Raise {
    bool result;
    double at;                 // unscaled seconds
    bool isFetchingCompleted;  // as the game's handler saw it
    std::vector<LevelIDs> levelOrder;
  };
  std::vector<Raise> raises;

  void SetUp() override {
    ServicesTest::SetUp();
    // The game subscribes before the services start.
    RCManager::FetchingCompleted.Add([this](bool result) {
      raises.push_back(
          {result, engine::Time::unscaledTime(), RCManager::IsFetchingCompleted(), GameConfig::LevelOrder()});
    });
  }

  RCManager& CreateManager() {
    manager = &world.CreateObject("Orvelle").AddComponent<RCManager>();
    return *manager;
  }

  RCManager& Boot(bool startAnalytics = true) {
    RCManager& created = CreateManager();
    StartAsTheFacadeDoes(created, startAnalytics);
    return created;
  }

  // The "AppliedConfig" of every "ConfigTag" sent, in order (the app-events
  // destination keeps the values as sent).
  std::vector<std::string> AppliedConfigs() const {
    std::vector<std::string> applied;
    for (const auto& event : appEvents->Events())
      if (event.name == "ConfigTag")
        if (const auto* value = event.Find("AppliedConfig")) applied.push_back(std::get<std::string>(*value));
    return applied;
  }
};

}  // namespace remoteconfig_test
