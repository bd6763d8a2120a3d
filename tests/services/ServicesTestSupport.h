#pragma once
// Fixtures of the services tests: the level manager as the services see it (by
// name in the type registry, with a session the test sets), and the three
// analytics destinations recorded.
#include <any>
#include <memory>
#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "services/Orvelle.h"
#include "tests/support/TestWorld.h"

namespace services_test {

// Registers under the level manager's name with the properties it offers; the
// registry outlives worlds, so every fixture registers it again and clears the session.
struct FakeLevelManager {
  static inline bool hasSession = false;
  static inline int levelIndex = 0;
  static inline std::string levelId;

  static void Register() {
    hasSession = false;
    engine::TypeRegistry::Instance()
        .Register("MiniGameSystem.Managers.LevelManager")
        .Property("HasSession", [] { return std::any(hasSession); })
        .Property("CurrentLevelIndex", []() -> std::any { return hasSession ? std::any(levelIndex) : std::any(); })
        .Property("CurrentLevelID", []() -> std::any { return hasSession ? std::any(levelId) : std::any(); });
  }
  // A level manager that offers nothing the services read: the same as none.
  static void RegisterWithoutProperties() {
    engine::TypeRegistry::Instance().Register("MiniGameSystem.Managers.LevelManager");
  }

  static void StartSession(int index, std::string id) {
    hasSession = true;
    levelIndex = index;
    levelId = std::move(id);
  }
};

class ServicesTest : public clinic::testing::TestWorld {
 protected:
  using Recording = engine::sdk::RecordingAnalyticsDestination;

  std::shared_ptr<Recording> design = std::make_shared<Recording>();
  std::shared_ptr<Recording> cloud = std::make_shared<Recording>();
  std::shared_ptr<Recording> appEvents = std::make_shared<Recording>();

  void SetUp() override {
    FakeLevelManager::Register();
    using Zembrio::Orvelle::AnalyticPlatform;
    auto& analytics = Zembrio::Orvelle::Orvelle::AnalyticManager;
    analytics.SetDestination(AnalyticPlatform::Design, design);
    analytics.SetDestination(AnalyticPlatform::Cloud, cloud);
    analytics.SetDestination(AnalyticPlatform::AppEvents, appEvents);
  }
};

}  // namespace services_test
