/*
 * Runs the remote-configuration start against scripted fetch, platform and advertising-identifier
 * answers, stepping engine time by hand. Each scenario queues its answers first, then boots and
 * steps, because the start begins consuming them at once. The fixture's handler records every
 * result together with the level order in force at that moment, so the tests can check that values
 * are applied before the game is told. Two tables cover the start-up and the later refetch; the
 * single tests cover reporting, late platform starts, resumes, typed getters and the first-session
 * flag.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/config/GameConfig.h"
#include "platform/prefs/Preferences.h"
#include "services/remoteconfig/RCReportSources.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

namespace remoteconfig_test {
namespace {

using engine::sdk::DependencyAnswer;
using engine::sdk::DependencyStatus;
using engine::sdk::FetchAnswer;
using engine::sdk::FetchOutcome;
using engine::sdk::RemoteValues;

// Names a level order instead of holding one, because the table below is built during static
// initialization while the built-in order is read from GameConfig by the fixture.
enum class Order { BuiltIn, Cached, Fetched };

struct TimelineCase {
  const char* name;
  // ---- the world ----
  bool cached;                       // an earlier run left CachedValues activated
  // An empty list means no fetch is expected to reach the service, or that it would meet silence.
  std::vector<FetchAnswer> answers;  // one per fetch in order; later fetches go unanswered
  DependencyAnswer platform;
  bool holdAdvertisingId;
  // Zero starts analytics inside Boot. A positive value must be above 0.2, since the test has
  // already stepped that far when it waits for the rest.
  double notificationsAt;  // seconds after boot that analytics (and the notification service) start
  // ---- what the game sees ----
  int fetches;
  // An expected 0.35 accepts a result from 0.30 to 0.40 s, which leaves room for the frames that
  // pass around a 0.3 s answer.
  std::vector<std::pair<bool, double>> raises;  // result, and when (within 0.05 s)
  Order atStartUp;                              // 0.2 s after boot
  Order atEnd;
  std::string usingConfigId;
  // An empty list is a real expectation, that no tag was sent, and differs from nullopt, which
  // skips the check.
  std::optional<std::vector<std::string>> appliedConfigs;  // "ConfigTag"s; none: not looked at
  std::optional<std::string> segment;                      // of "RC_ResponseTime"; none: not sent
  bool delayed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimelineCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.name; }

class RCManagerTimelineTest : public RemoteConfigTest, public ::testing::WithParamInterface<TimelineCase> {
 protected:
  // Read while the fixture is constructed, before the test body boots anything. Read later, it
  // could return an order that remote values had already replaced.
  std::vector<LevelIDs> builtIn = GameConfig::LevelOrder();

  // BuiltIn leaves the switch instead of returning, so the function still returns a value at its
  // end, and with no default label a compiler can warn about an unhandled enumerator.
  std::vector<LevelIDs> OrderOf(Order order) const {
    switch (order) {
      case Order::Cached:
        return CachedOrder;
      case Order::Fetched:
        return FetchedOrder;
      case Order::BuiltIn:
        break;
    }
    return builtIn;
  }
};

// The values default to FetchedValues whatever the outcome. The offline row therefore carries them
// too, and its expected cached order shows that they are not applied.
FetchAnswer Answer(FetchOutcome outcome, double after = 0, RemoteValues values = FetchedValues) {
  return {outcome, std::move(values), after};
}

// The rows with this answer count on the default being a platform that comes up without a
// noticeable wait.
const DependencyAnswer Ready{};
// One first attempt and five retries, exactly enough to use up the start-up's attempts. With five
// entries the last retry would meet silence instead of failure.
const std::vector<FetchAnswer> SixFailures(6, FetchAnswer{FetchOutcome::Failure, {}, 0});

// clang-format off
const TimelineCase kTimelines[] = {
    {"SuccessAfterAThirdOfASecond", false, {Answer(FetchOutcome::Success, 0.3)}, Ready, false, 0,
     1, {{true, 0.35}}, Order::BuiltIn, Order::Fetched, "Fetched",
     std::vector<std::string>{"FirstTime", "Fetched"}, "2", false},
    {"FirstAttemptAndFiveRetriesFail", false, SixFailures, Ready, false, 0,
     6, {{false, 0.23}}, Order::BuiltIn, Order::BuiltIn, "FirstTime",
     std::vector<std::string>{}, std::nullopt, false},
    {"SilenceUntilALateSuccessCountsFromNotificationReadiness", true, {Answer(FetchOutcome::Success, 15)}, Ready,
     false, 2,
     1, {{false, 14.0}}, Order::Cached, Order::Cached, "Cached",
     std::vector<std::string>{"Cached"}, "e", true},
    {"OfflineStartSucceedsWithTheCachedValues", true, {Answer(FetchOutcome::NoNetwork)}, Ready, false, 0,
     1, {{true, 0.07}}, Order::Cached, Order::Cached, "Cached",
     std::vector<std::string>{"Cached", "Cached"}, "1", false},
    {"CloudPlatformNeverAnswers", true, {}, DependencyAnswer{DependencyStatus::Available, 0, false}, false, 0,
     0, {{false, 12.0}}, Order::BuiltIn, Order::BuiltIn, "FirstTime", std::nullopt, std::nullopt, true},
    {"CloudPlatformDependenciesMissing", true, {}, DependencyAnswer{DependencyStatus::UnavailableMissing, 0, true},
     false, 0,
     0, {{false, 12.0}}, Order::BuiltIn, Order::BuiltIn, "FirstTime", std::nullopt, std::nullopt, true},
    {"AdvertisingIdentifierNeverAnswered", true, {Answer(FetchOutcome::Success)}, Ready, true, 0,
     0, {{false, 12.0}}, Order::BuiltIn, Order::Cached, "Cached",
     std::vector<std::string>{"Cached"}, std::nullopt, true},
};
// clang-format on

TEST_P(RCManagerTimelineTest, StartUpEndsWithOneResultAndTheValuesItPromises) {
  const TimelineCase& c = GetParam();
  // Has to precede Boot, because the client takes over the activated values as it starts.
  if (c.cached) remote.SetActivated(CachedValues);
  for (const auto& answer : c.answers) remote.QueueFetchAnswer(answer);
  // Goes last, so a fetch beyond the listed ones stays pending and shows up in the fetch count
  // instead of consuming a scripted success or failure.
  remote.QueueFetchAnswer({FetchOutcome::NoAnswer, {}, 0});
  cloudPlatform.SetDependencyAnswer(c.platform);
  // The log check at the end searches for the first group of this identifier, so the two literals
  // have to change together.
  attribution.SetAdvertisingId("5b0e2f0c-7c1d-4a5e-9d7e-3f1b2c4d5e6f");
  attribution.HoldAdvertisingIdAnswers(c.holdAdvertisingId);

  Boot(c.notificationsAt == 0);
  // Early enough that the 0.3 s answer of the first row is still pending, so the order seen here
  // comes from the start-up apply alone.
  StepSeconds(0.2);
  EXPECT_EQ(GameConfig::LevelOrder(), OrderOf(c.atStartUp)) << "the start-up apply";
  if (c.notificationsAt > 0) {
    // Steps only the remainder: for 2 s that is 1.8 after the 0.2 above. The twelve-second limit
    // then runs from this start, which is why that row expects its false result at 14 s.
    StepSeconds(c.notificationsAt - 0.2);
    StartAnalyticsAsTheFacadeDoes();
  }
  // Stops at 20 s on the engine clock whatever was stepped before. That is past the latest result
  // at 14 s and the late success at 15 s, so a second result or a late apply would be caught.
  StepSeconds(20.0 - engine::Time::unscaledTime());

  EXPECT_EQ(remote.FetchCount(), c.fetches);
  // Fatal on a mismatch, because the loop indexes both lists with the same counter.
  ASSERT_EQ(raises.size(), c.raises.size());
  for (std::size_t i = 0; i < raises.size(); ++i) {
    EXPECT_EQ(raises[i].result, c.raises[i].first);
    EXPECT_NEAR(raises[i].at, c.raises[i].second, 0.05);
    EXPECT_TRUE(raises[i].isFetchingCompleted);
    // The order was copied inside the handler. Comparing it with the final order works because
    // each row expects a single result.
    EXPECT_EQ(raises[i].levelOrder, OrderOf(c.atEnd)) << "applied before the game hears of it";
  }
  EXPECT_TRUE(RCManager::IsFetchingCompleted());
  EXPECT_EQ(GameConfig::LevelOrder(), OrderOf(c.atEnd));
  EXPECT_EQ(RCManager::UsingConfigId(), c.usingConfigId);
  EXPECT_EQ(manager->IsDelayed(), c.delayed);
  if (c.appliedConfigs) {
    EXPECT_EQ(AppliedConfigs(), *c.appliedConfigs);
  }
  EXPECT_EQ(appEvents->Count("RC_ResponseTime"), c.segment ? 1 : 0);
  // The count above is a non-fatal check, so the event can still be absent here and must be tested
  // before it is used.
  if (c.segment && appEvents->Last("RC_ResponseTime")) {
    // In the late row the answer comes about 15 s after boot and readiness at 2 s, so about 13 s
    // are counted: 52 whole quarters past '1' give 'e'.
    const auto* segment = appEvents->Last("RC_ResponseTime")->Find("segment_0_25");
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(std::get<std::string>(*segment), *c.segment);
  }
  EXPECT_FALSE(log.Contains("5b0e2f0c")) << "the advertising identifier stays out of the log";
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Timelines, RCManagerTimelineTest, ::testing::ValuesIn(kTimelines),
                         [](const ::testing::TestParamInfo<TimelineCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(RemoteConfigTest, SuccessAppliesTheOldValuesThenTheNewAndReportsTheResponseTime) {
  remote.SetActivated(CachedValues);
  remote.QueueFetchAnswer({FetchOutcome::Success, FetchedValues, 0.3});
  Boot();
  StepSeconds(1);

  ASSERT_EQ(raises.size(), 1u);
  // The cached id keeps naming the values found at start-up even after the fetched ones are
  // applied.
  EXPECT_EQ(RCManager::InCacheConfigId(), "Cached");
  EXPECT_EQ(AppliedConfigs(), (std::vector<std::string>{"Cached", "Fetched"}))
      << "the update first reports the values in force until now";
  EXPECT_TRUE(log.Contains("RCManager UpdateRCValues called"));
  const auto* response = appEvents->Last("RC_ResponseTime");
  ASSERT_NE(response, nullptr);
  // Fatal, because the next lines read the first parameter by position; its place in the event is
  // part of the check.
  ASSERT_EQ(response->parameters.size(), 2u);
  EXPECT_EQ(response->parameters[0].name, "rsp_time");
  // Accepts 0.30 to 0.34 s: the 0.3 s delay of the answer plus a little frame time.
  EXPECT_NEAR(std::get<float>(response->parameters[0].value), 0.32f, 0.02f);
  EXPECT_EQ(RCManager::GetStringSetting("ConfigID", ""), "Fetched");
}

TEST_F(RemoteConfigTest, ReadinessGuardAnswersOnceAndALateCloudStartAppliesNothing) {
  remote.SetActivated(CachedValues);
  remote.QueueFetchAnswer({FetchOutcome::Success, FetchedValues, 0});
  // One second later than the twelve-second guard, so the platform comes up when the game already
  // has its answer.
  cloudPlatform.SetDependencyAnswer({DependencyStatus::Available, 13.0, true});
  const auto builtIn = GameConfig::LevelOrder();
  Boot();

  // Between the guard at 12 s and the platform at 13 s, so the only possible source of the result
  // is the guard.
  StepSeconds(12.1);
  ASSERT_EQ(raises.size(), 1u);
  EXPECT_FALSE(raises[0].result);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the cloud platform is not ready"));

  StepSeconds(10);
  EXPECT_EQ(raises.size(), 1u) << "the late start raises nothing more";
  EXPECT_TRUE(RCManager::IsFetchingCompleted()) << "and never clears the answer the game may look at";
  EXPECT_EQ(GameConfig::LevelOrder(), builtIn) << "nothing is applied after the guard";
  EXPECT_EQ(remote.FetchCount(), 1) << "the late start still fetches";
  // Activating in the service and applying to the game are separate: the late fetch does the first
  // and leaves the second alone for this run.
  EXPECT_EQ(remote.Activated(), FetchedValues) << "so the next run starts from the fetched values";
  EXPECT_EQ(RCManager::UsingConfigId(), "FirstTime");
  EXPECT_TRUE(manager->IsDelayed());
}

struct RefetchCase {
  const char* name;
  std::vector<FetchAnswer> startUp;  // later start-up fetches go unanswered
  FetchAnswer refetch;
  // Whether the start-up timed out. A manager already delayed answers a successful refetch with
  // false and leaves the level order as it was.
  bool delayedBefore;
  bool result;
  double after;  // seconds from the refetch to its result
  std::vector<LevelIDs> levelOrder;
};

void PrintTo(const RefetchCase& c, std::ostream* os) { *os << c.name; }

class RCManagerRefetchTest : public RemoteConfigTest, public ::testing::WithParamInterface<RefetchCase> {};

// A level order unlike the cached and fetched ones, so the final order shows which values were
// applied.
const RemoteValues SecondValues{{"ConfigID", "Second"}, {"LevelOrder", R"("Da")"}};

// clang-format off
const RefetchCase kRefetches[] = {
    {"SuccessIsAppliedAndRaisedAgain", {Answer(FetchOutcome::Success)}, Answer(FetchOutcome::Success, 0, SecondValues),
     false, true, 0.05, {LevelIDs::Da}},
    {"SuccessAfterTheTimeOutAnswersFalseAndAppliesNothing", {Answer(FetchOutcome::NoAnswer)},
     Answer(FetchOutcome::Success, 0, SecondValues), true, false, 0.05, CachedOrder},
    {"SilenceIsAnsweredFalseAfterTwelveSeconds", {Answer(FetchOutcome::Success)}, Answer(FetchOutcome::NoAnswer),
     false, false, 12.0, FetchedOrder},
    {"FailureOnceTheRetriesAreUsedUpIsFalseAtOnce", SixFailures, Answer(FetchOutcome::Failure), false, false, 0.05,
     CachedOrder},
};
// clang-format on

TEST_P(RCManagerRefetchTest, NewSessionRefetchEndsWithAResultSoALateManagerNeverWaits) {
  const RefetchCase& c = GetParam();
  remote.SetActivated(CachedValues);
  for (const auto& answer : c.startUp) remote.QueueFetchAnswer(answer);
  remote.QueueFetchAnswer(c.refetch);
  // A retry after the failed refetch would land here and be answered only after twelve seconds, so
  // the expected 0.05 s also proves that used-up retries are not renewed.
  remote.QueueFetchAnswer({FetchOutcome::NoAnswer, {}, 0});
  Boot();
  // Longer than the twelve-second limit, so a start-up that meets silence has timed out before the
  // refetch begins.
  StepSeconds(13);
  ASSERT_EQ(raises.size(), 1u);
  ASSERT_EQ(manager->IsDelayed(), c.delayedBefore);

  manager->InGameFetch();
  EXPECT_FALSE(RCManager::IsFetchingCompleted()) << "a refetch clears the answer until it has its own";
  // No frame is stepped after the request, so this is still the time at which it was made.
  const double asked = engine::Time::unscaledTime();
  StepSeconds(15);

  ASSERT_EQ(raises.size(), 2u);
  EXPECT_EQ(raises[1].result, c.result);
  EXPECT_NEAR(raises[1].at - asked, c.after, 0.05);
  EXPECT_TRUE(RCManager::IsFetchingCompleted());
  EXPECT_EQ(GameConfig::LevelOrder(), c.levelOrder);
}

INSTANTIATE_TEST_SUITE_P(Refetches, RCManagerRefetchTest, ::testing::ValuesIn(kRefetches),
                         [](const ::testing::TestParamInfo<RefetchCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(RemoteConfigTest, ReturnAfterAMinuteAwayRefetchesOnceAndAShorterAbsenceDoesNot) {
  auto utc = std::chrono::system_clock::time_point{} + std::chrono::hours(500000);
  // The clock reads the variable by reference, so adding to utc moves it. StepSeconds does not
  // change utc, which keeps the absences exact.
  world.SetUtcClock([&utc] { return utc; });
  remote.QueueFetchAnswer({FetchOutcome::Success, FetchedValues, 0});
  remote.QueueFetchAnswer({FetchOutcome::Success, SecondValues, 0});
  Boot();
  StepSeconds(1);
  ASSERT_EQ(raises.size(), 1u);

  // The clock has to move between the two calls, because the absence is the difference between
  // their times. Each absence starts at its own pause, so 59.9 s and 60 s do not add up.
  auto awayFor = [&](std::chrono::milliseconds away) {
    world.SendApplicationPause(true);
    utc += away;
    world.SendApplicationPause(false);
  };
  awayFor(std::chrono::milliseconds(59900));
  StepSeconds(1);
  EXPECT_EQ(remote.FetchCount(), 1) << "59.9 s away is the same session";

  awayFor(std::chrono::seconds(60));
  // The resume has already asked for this session, so the count must rise from 1 to 2 and not to
  // 3.
  manager->InGameFetch();  // the same new session asked for a second time
  StepSeconds(1);
  EXPECT_EQ(remote.FetchCount(), 2);
  ASSERT_EQ(raises.size(), 2u);
  EXPECT_TRUE(raises[1].result);
  EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Da});

  manager->RefetchOnResume = false;
  awayFor(std::chrono::minutes(5));
  StepSeconds(1);
  EXPECT_EQ(remote.FetchCount(), 2) << "switched off where a session counter asks instead";
}

// The character is '1' plus the number of whole quarter seconds, capped at '~'. 2.4 s holds nine
// quarters and gives ':', 19.2 s holds 76 and gives '}', and 19.25 s reaches the cap. Zero,
// negative and NaN times give '0'.
TEST(ResponseTimeSegment, QuarterSecondsFromOneAndAlwaysAPrintableCharacter) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {-1.0, "0"},
      {std::nan(""), "0"},
      {0.1, "1"},
      {0.25, "2"},
      {0.3, "2"},
      {2.4, ":"},
      {19.2, "}"},
      {19.25, "~"},
      {1e9, "~"},
      {std::numeric_limits<double>::infinity(), "~"},
  };
  for (const auto& [seconds, segment] : cases) EXPECT_EQ(RCManager::ResponseTimeSegment(seconds), segment) << seconds;
}

TEST_F(RemoteConfigTest, FetchWithThePlatformUpButTheClientNotInitialisedFailsEachAttemptAtOnce) {
  CloudAppManager::Initialize();
  StepFrames(2);
  // The manager is initialised by hand and CloudRCManager::Initialize is left out, so each attempt
  // fails before it reaches the service. Two frames are then enough for all six.
  CreateManager().Initialize(RCClientSetup{});
  StepFrames(2);
  ASSERT_EQ(raises.size(), 1u);
  EXPECT_FALSE(raises[0].result);
  EXPECT_EQ(log.Count("not initialised yet"), 6) << "the first attempt and its five retries";
  EXPECT_EQ(remote.FetchCount(), 0);
}

TEST_F(RemoteConfigTest, ClientWaitsForTheCloudPlatformThenTakesTheActivatedValues) {
  remote.SetActivated(CachedValues);
  cloudPlatform.SetDependencyAnswer({DependencyStatus::Available, 1.0, true});
  int initialized = 0;
  // Added before the start, so it counts the moment the client becomes ready.
  CloudRCManager::Initialized.Add([&initialized] { ++initialized; });
  CloudAppManager::Initialize();
  CloudRCManager::Initialize();
  CloudRCManager::FetchConfigAsync();
  // Just short of the platform's answer at 1.0 s; the next step passes it at 1.1 s.
  StepSeconds(0.9);
  EXPECT_EQ(initialized, 0);
  EXPECT_EQ(remote.FetchCount(), 0) << "a fetch waits for the platform as well";

  StepSeconds(0.2);
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(remote.FetchCount(), 1);
  EXPECT_EQ(CloudRCManager::ConfigID(), "Cached");
  EXPECT_EQ(CloudRCManager::ConfigOrigin(), "Remote");
  CloudRCManager::Initialized.Add([&initialized] { ++initialized; });
  EXPECT_EQ(initialized, 2) << "a late handler runs at once";
}

TEST_F(RemoteConfigTest, TypedGettersReadTheSnapshotAndFallBackOnValuesThatDoNotConvert) {
  remote.SetDefaults(
      {{"Int", " 42 "}, {"Big", "4294967297"}, {"Real", "0.75"}, {"On", "True"}, {"Off", "0"}, {"Word", "maybe"}});
  CloudAppManager::Initialize();
  CloudRCManager::Initialize();
  StepFrames(2);
  ASSERT_TRUE(CloudRCManager::IsInited());
  // Drops the lines of the start, so the empty-log check below speaks only for the getters.
  log.Clear();
  EXPECT_EQ(RCManager::GetIntSetting("Int", -1), 42);
  EXPECT_EQ(RCManager::GetLongSetting("Big", -1), 4294967297LL);
  EXPECT_DOUBLE_EQ(RCManager::GetDoubleSetting("Real", 0), 0.75);
  EXPECT_FLOAT_EQ(RCManager::GetFloatSetting("Real", 0), 0.75f);
  EXPECT_TRUE(RCManager::GetBoolSetting("On", false));
  EXPECT_FALSE(RCManager::GetBoolSetting("Off", true));
  EXPECT_EQ(RCManager::GetIntSetting("Missing", -1), -1);
  // A missing key falls back silently, unlike a value that is present but does not convert.
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_EQ(RCManager::GetIntSetting("Word", -1), -1);
  EXPECT_TRUE(RCManager::GetBoolSetting("Word", true));
  // "0.75" is no integer, so the fallback is returned and not a truncated 0.
  EXPECT_EQ(RCManager::GetIntSetting("Real", -1), -1);
  // 4294967297 is 2^32 + 1, which narrowing to 32 bits would turn into a plausible 1.
  EXPECT_EQ(RCManager::GetIntSetting("Big", -1), -1) << "out of range, never narrowed";
  EXPECT_EQ(log.Count("Remote value of \"Word\""), 2);
  EXPECT_EQ(log.Count("Remote value of \"Big\" is out of range"), 1);
  EXPECT_FALSE(log.Contains("maybe")) << "remote values stay out of the log";
}

TEST_F(RemoteConfigTest, FirstSessionHoldsForTheWholeFirstProcessOnly) {
  RCManager& first = CreateManager();
  EXPECT_TRUE(first.IsFirstSession());
  // Asking again must not change the answer, although the flag is in the store by then.
  EXPECT_TRUE(first.IsFirstSession());
  EXPECT_EQ(engine::Preferences::GetInt(RCManager::FirstSessionKey, -1), 1);

  // A second component stands in for the next process: it holds no answer of its own and finds the
  // flag saved by the first.
  RCManager& later = world.CreateObject("Later").AddComponent<RCManager>();
  EXPECT_FALSE(later.IsFirstSession()) << "the flag is in the store: a later process";
}

}  // namespace
}  // namespace remoteconfig_test
