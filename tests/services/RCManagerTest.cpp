/*
 * Checks the remote configuration from fetch to game values. CloudRCManager::Initialize makes the
 * start-up values readable, then RCManager::Initialize applies them and starts a fetch whose
 * queued answer arrives in later frames. A successful answer is applied to GameConfig before
 * FetchingCompleted is raised; a failed one leaves the start-up values standing. The getters read
 * a snapshot and can be used without an RCManager component.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/config/GameConfig.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using engine::sdk::FetchOutcome;
using engine::sdk::RemoteConfigService;
using MiniGameSystem::GameData::GameConfig;

class RCManagerTest : public services_test::ServicesTest {
 protected:
  RemoteConfigService& remote = world.Get<RemoteConfigService>();

  // What a game handler saw when the result came.
  struct Seen {
    bool result;
    bool isFetchingCompleted;
    int levelUpSystemGap;
  };
  // One entry per raised result, taken inside the handler: reading the values after the frames
  // have run could not show whether they were applied before or after the event.
  std::vector<Seen> seen;

  void SetUp() override {
    ServicesTest::SetUp();
    // The game subscribes before the services start, and still sees the flag set.
    RCManager::FetchingCompleted.Add([this](bool result) {
      seen.push_back({result, RCManager::IsFetchingCompleted(), GameConfig::LevelUpSystemGap()});
    });
    // The start-up values. A gap of 7 later means that nothing fetched was applied, while 9 can
    // only come from a fetch answer.
    remote.SetDefaults({{"LevelUpSystemGap", "7"}, {"ConfigID", "Cached"}});
  }

  // The order is required: the client has to be initialised first, or the fetch inside the
  // manager's Initialize fails at once. Answers must be queued before this is called.
  RCManager& Start() {
    auto& manager = world.CreateObject("Orvelle").AddComponent<RCManager>();
    CloudRCManager::Initialize();
    manager.Initialize(RCClientSetup{});
    return manager;
  }
};

TEST_F(RCManagerTest, StartUpValuesApplyAtOnceAndTheFetchedOnesBeforeTheSuccessIsRaised) {
  remote.QueueFetchAnswer({FetchOutcome::Success, {{"LevelUpSystemGap", "9"}, {"ConfigID", "Fetched"}}, 0});
  Start();
  EXPECT_EQ(GameConfig::LevelUpSystemGap(), 7) << "the start-up apply runs inside Initialize";
  EXPECT_FALSE(RCManager::IsFetchingCompleted());
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(RCManager::InCacheConfigId(), "Cached");

  StepFrames(5);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].result);
  EXPECT_TRUE(seen[0].isFetchingCompleted);
  EXPECT_EQ(seen[0].levelUpSystemGap, 9) << "applied before the game hears of it";
  EXPECT_EQ(RCManager::GetStringSetting("LevelUpSystemGap", ""), "9");
  // The cached id stays what it was at start-up, while the id in use follows the fetch: Cached
  // against Fetched.
  EXPECT_EQ(RCManager::InCacheConfigId(), "Cached");
  EXPECT_EQ(RCManager::UsingConfigId(), "Fetched");
  EXPECT_EQ(remote.FetchCount(), 1);
}

// One row of the outcome table: the answer the service gives, the result the game should hear, and
// the gap that should be in force afterwards.
struct OutcomeCase {
  const char* name;
  FetchOutcome outcome;
  std::optional<bool> raised;  // none: never raised
  int gapAfter;
};

class RCManagerOutcomeTest : public RCManagerTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RCManagerOutcomeTest, OneFetchGivesOneResultOrNoneAndAppliesOnlyOnSuccess) {
  const auto& c = GetParam();
  remote.QueueFetchAnswer({c.outcome, {{"LevelUpSystemGap", "9"}}, 0});
  Start();
  // Long enough for a delayed result or a second attempt to show, which the checks of one result
  // and one fetch rely on.
  StepSeconds(15);
  if (c.raised) {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].result, *c.raised);
    EXPECT_TRUE(seen[0].isFetchingCompleted);
    EXPECT_EQ(seen[0].levelUpSystemGap, c.gapAfter);
  } else {
    // Silence is not turned into a failure: no event is raised and the flag stays down, even after
    // the wait.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(RCManager::IsFetchingCompleted());
  }
  EXPECT_EQ(GameConfig::LevelUpSystemGap(), c.gapAfter);
  EXPECT_EQ(remote.FetchCount(), 1) << "one attempt, no retries";
}

// Each answer offers a gap of 9, but only Success applies it. NoNetwork also reports true, yet
// keeps 7, so a true result does not prove that new values came.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RCManagerOutcomeTest,
    ::testing::Values(OutcomeCase{"Success", FetchOutcome::Success, true, 9},
                      OutcomeCase{"FailureAppliesNothing", FetchOutcome::Failure, false, 7},
                      OutcomeCase{"NoNetworkIsSuccessWithTheValuesPresent", FetchOutcome::NoNetwork, true, 7},
                      OutcomeCase{"SilenceRaisesNothing", FetchOutcome::NoAnswer, std::nullopt, 7}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST_F(RCManagerTest, FailedFetchLeavesTheStartUpSnapshotForTheGettersAndLogsIt) {
  remote.QueueFetchAnswer({FetchOutcome::Failure, {{"LevelUpSystemGap", "9"}}, 0});
  Start();
  StepFrames(5);
  // The failed answer carried 9, so 7 shows that its values were not taken into the snapshot. A
  // key found nowhere gives the caller's fallback.
  EXPECT_EQ(RCManager::GetStringSetting("LevelUpSystemGap", "none"), "7");
  EXPECT_EQ(RCManager::GetStringSetting("Absent", "none"), "none");
  EXPECT_EQ(RCManager::UsingConfigId(), "Cached");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "fetching the remote configuration failed"));
}

TEST_F(RCManagerTest, FetchBeforeTheClientIsInitialisedFailsAtOnceWithALogLine) {
  // Leaves out CloudRCManager::Initialize on purpose. The failure is raised inside this call, so
  // no frame is stepped before checking, and the service is never asked.
  world.CreateObject("Orvelle").AddComponent<RCManager>().Initialize(RCClientSetup{});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].result);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "not initialised yet"));
  EXPECT_EQ(remote.FetchCount(), 0);
}

TEST_F(RCManagerTest, TypedGettersReadTheSnapshotAndFallBackOnValuesThatDoNotConvert) {
  remote.SetDefaults(
      {{"Int", " 42 "}, {"Big", "4294967297"}, {"Real", "0.75"}, {"On", "True"}, {"Off", "0"}, {"Word", "maybe"}});
  CloudRCManager::Initialize();
  EXPECT_EQ(RCManager::GetIntSetting("Int", -1), 42);
  // 4294967297 is 2^32 + 1, so its low 32 bits give 1. The value is narrowed, not rejected, and
  // the fallback of -1 is not used.
  EXPECT_EQ(RCManager::GetIntSetting("Big", -1), 1) << "narrowed to 32 bits";
  EXPECT_EQ(RCManager::GetLongSetting("Big", -1), 4294967297LL);
  EXPECT_DOUBLE_EQ(RCManager::GetDoubleSetting("Real", 0), 0.75);
  EXPECT_FLOAT_EQ(RCManager::GetFloatSetting("Real", 0), 0.75f);
  EXPECT_TRUE(RCManager::GetBoolSetting("On", false));
  // The fallback is the opposite of the expected answer, so the false must come from the stored
  // "0".
  EXPECT_FALSE(RCManager::GetBoolSetting("Off", true));
  EXPECT_EQ(RCManager::GetIntSetting("Missing", -1), -1);
  // So far the one fallback was for a missing key, which is not logged; only a value that is
  // present but does not convert is.
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_EQ(RCManager::GetIntSetting("Word", -1), -1);
  EXPECT_TRUE(RCManager::GetBoolSetting("Word", true));
  EXPECT_EQ(RCManager::GetIntSetting("Real", -1), -1);
  // One line from the int getter and one from the bool getter. The failed int read of "Real" names
  // its own key and is not counted here.
  EXPECT_EQ(log.Count("Remote value of \"Word\""), 2);
  EXPECT_FALSE(log.Contains("maybe")) << "remote values stay out of the log";
}

}  // namespace
}  // namespace Zembrio::Orvelle
