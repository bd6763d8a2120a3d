/*
 * Drives the console's core through the ConsoleTest world: whether a device is allowed, how log
 * entries are buffered and evicted, and when capture stops. A test usually boots the console, logs
 * through engine::Debug, then calls Settle, which flushes pending entries and steps frames so that
 * queued events reach their handlers. Checks on messages or counters made before Settle could run
 * ahead of the console. Buffer access and the configuration are static, while state and the view
 * are reached through the current instance.
 */
#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <thread>

#include "platform/ui/Canvas.h"
#include "tests/debug_console/ConsoleFixture.h"

namespace com::Quorvane::InGameConsole::testing {
namespace {

using State = InGameConsole::State;

// AllowList writes these digests into the resource, and the UppercaseDigest case below is refused,
// so the letter case of the output is part of what device matching relies on.
TEST(StringExtensions, Sha256IsLowercaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(StringExtensions::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(StringExtensions::Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(ConsoleTest, AnAllowListedDeviceGetsTheOverlayAboveEveryOtherCanvas) {
  engine::GameObject& game = world.CreateObject("GameCanvas");
  game.AddComponent<engine::Canvas>().sortingOrder = 30000;
  // The hold has to come before Boot, which loads the scene and steps four frames; an answer
  // arriving in those frames would settle the state before Undecided could be observed.
  Attribution().HoldAdvertisingIdAnswers(true);
  Boot(AllowedId);
  engine::Debug::Log("logged before the decision");
  Settle();
  EXPECT_EQ(Console().state(), State::Undecided);
  Attribution().HoldAdvertisingIdAnswers(false);
  Settle();

  EXPECT_EQ(Console().state(), State::Allowed);
  engine::Canvas* overlay = View().Canvas();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->gameObject().name(), "~InGameConsole");
  // The other canvas sorts at 30000, so the overlay's order has to be higher for it to be drawn on
  // top.
  EXPECT_EQ(overlay->renderSortingOrder(), 32766);
  EXPECT_TRUE(overlay->drawsAsOverlay());
  EXPECT_TRUE(View().LogsPanel() && View().CommandsPanel() && View().SwitchingButton());
  EXPECT_FALSE(View().LogsPanel()->gameObject().activeSelf()) << "panels start hidden";
  EXPECT_EQ(Messages(), std::vector<std::string>{"logged before the decision"}) << "captured before the gate";
}

// One way to be refused. The resource function runs before Boot and registers the allow-list the
// case needs, or none. The what text becomes part of the test's name, so it must be unique in the
// list and hold only characters that GoogleTest accepts in names.
struct RefusedCase {
  const char* what;
  std::string id;
  std::function<void(ConsoleTest&)> resource;
};

class RefusedDevice : public ConsoleTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDevice, BuildsNothingAndDiscardsTheBuffer) {
  GetParam().resource(*this);
  engine::Debug::Log("before the decision");
  // Passing false keeps Boot from registering its own list with AllowedId, which leaves the case's
  // resource as the only one in play.
  Boot(GetParam().id, false);
  engine::Debug::Log("after the decision");
  Settle();
  EXPECT_EQ(Console().state(), State::Refused);
  // Zero covers both lines: the one buffered before the console started and the one logged after
  // Boot.
  EXPECT_EQ(InGameConsole::LogCount(), 0);
  // View() dereferences this pointer, so a null has to end the test here. A refused device still
  // has the view object; what it lacks is a canvas.
  ASSERT_NE(ViewElements::InGameConsoleViewManager::InstanceOrNull(), nullptr) << "the runners' object exists";
  EXPECT_EQ(View().Canvas(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<engine::Canvas>(true), nullptr) << "nothing is drawn";
}

const std::string kZeros = "00000000-0000-0000-0000-000000000000";

// The last three cases present AllowedId, so their refusal can only come from the resource: a
// digest in the wrong case, no resource, or broken JSON.
INSTANTIATE_TEST_SUITE_P(Identifiers, RefusedDevice,
                         ::testing::Values(RefusedCase{"UnknownIdentifier", "5b0e2f0c-7c1d-4a5e-9d7e-3f1b2c4d5e6f",
                                                       [](ConsoleTest& t) { t.AllowList({ConsoleTest::AllowedId}); }},
                                           RefusedCase{"EmptyIdentifier", "",
                                                       [](ConsoleTest& t) {
                                                         // The identifier under test is listed here as well,
                                                         // so a missing entry cannot be what refuses it.
                                                         t.AllowList({ConsoleTest::AllowedId, ""});
                                                       }},
                                           RefusedCase{"AllZeroIdentifierEvenWhenListed", kZeros,
                                                       [](ConsoleTest& t) { t.AllowList({kZeros}); }},
                                           RefusedCase{
                                               "UppercaseDigest", ConsoleTest::AllowedId,
                                               [](ConsoleTest& t) {
                                                 std::string upper = StringExtensions::Sha256(ConsoleTest::AllowedId);
                                                 // The cast to unsigned char is needed because
                                                 // std::toupper is undefined for negative char
                                                 // values.
                                                 for (char& c : upper)
                                                   c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                                                 // The JSON is put together by hand because AllowList
                                                 // would hash the identifier itself and write
                                                 // lowercase digits.
                                                 t.Assets().RegisterTextResource(
                                                     InGameConsoleConfig::ResourcePath,
                                                     R"({"_hashedIDFAs": [")" + upper + "\"]}");
                                               }},
                                           RefusedCase{"NoResource", ConsoleTest::AllowedId, [](ConsoleTest&) {}},
                                           RefusedCase{"ResourceNotJson", ConsoleTest::AllowedId,
                                                       [](ConsoleTest& t) {
                                                         t.Assets().RegisterTextResource(
                                                             InGameConsoleConfig::ResourcePath, "{\"_hashedIDFAs\": [");
                                                       }}),
                         [](const auto& info) { return std::string(info.param.what); });

// Boot would reach for the attribution service to set an identifier; LoadFirstScene leaves it
// alone, so no answer ever comes and the console can neither allow nor refuse.
TEST_F(ConsoleTest, WithoutAnIdentifierServiceTheConsoleStaysUndecidedAndKeepsCapturing) {
  AllowList({AllowedId});
  LoadFirstScene();
  // 500 entries go into a buffer of 200, so the count below also shows that eviction works while
  // undecided.
  for (int i = 0; i < 500; ++i) engine::Debug::Log("still captured");
  Settle();
  EXPECT_EQ(Console().state(), State::Undecided);
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  EXPECT_EQ(View().Canvas(), nullptr);
  EXPECT_TRUE(InGameConsole::HasMainThreadActions()) << "nothing drains them here";
  int raised = 0;
  InGameConsole::LogCountChanged.Add([&] { ++raised; });
  InGameConsole::LogsShifted.Add([&] { ++raised; });
  // StartCoroutine is called on a component, so this empty one exists to run the console's
  // main-thread queue by hand.
  struct Host : engine::Component {};
  auto& runner = world.CreateObject("runner").AddComponent<Host>();
  runner.StartCoroutine(InGameConsole::ExecuteOnMainThread());
  // If each of the 500 lines queued its own event, the handlers could run hundreds of times.
  // Waiting events of one kind are merged, which leaves at most one count change and one shift.
  EXPECT_LE(raised, 2) << "one waiting event of each kind, not one per line";
}

TEST_F(ConsoleTest, TheBufferKeepsTheNewestEntriesAndTellsCountChangesFromShifts) {
  Boot(AllowedId);
  int counted = 0, shifted = 0;
  InGameConsole::LogCountChanged.Add([&] { ++counted; });
  InGameConsole::LogsShifted.Add([&] { ++shifted; });
  for (int i = 0; i < 200; ++i) engine::Debug::Log(fmt::format("m{}", i));
  Settle();
  // Only a lower bound can be checked here, because events that wait together are merged and the
  // number raised for 200 entries depends on timing.
  EXPECT_GE(counted, 1);
  EXPECT_EQ(shifted, 0);
  const int countedWhileFilling = counted;
  // The 201st entry pushes out m0, so the buffer now runs from m1 to m200 at an unchanged size.
  engine::Debug::Log("m200");
  Settle();

  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 200u);
  EXPECT_EQ(messages.front(), "m1") << "the oldest went";
  EXPECT_EQ(messages.back(), "m200");
  EXPECT_EQ(counted, countedWhileFilling) << "a full buffer shifts, its count stays";
  EXPECT_EQ(shifted, 1);

  InGameConsoleConfig::SetMaxTrackedLogCount(50);
  EXPECT_EQ(InGameConsole::LogCount(), 200) << "the next entry applies a lower capacity";
  engine::Debug::Log("after lowering");
  Settle();
  EXPECT_EQ(InGameConsole::LogCount(), 50);
  EXPECT_EQ(Messages().back(), "after lowering");
  // Trimming from 200 to 50 entries is reported as a single shift, not as one for each entry
  // dropped.
  EXPECT_EQ(shifted, 2);

  for (int n : {0, -3}) {
    InGameConsoleConfig::SetMaxTrackedLogCount(n);
    engine::Debug::Log(fmt::format("only {}", n));
    Settle();
    EXPECT_EQ(Messages(), std::vector<std::string>{fmt::format("only {}", n)}) << "a capacity of " << n << " is 1";
  }
}

TEST_F(ConsoleTest, ABurstLargerThanTheBufferKeepsItsNewestEntries) {
  Boot(AllowedId);
  InGameConsoleConfig::SetMaxTrackedLogCount(20);
  // Everything is logged before the first Settle, so far more entries than fit can be waiting at
  // once. Of m0 to m999 the last 20 remain, starting at 1000 - 20 = 980.
  for (int i = 0; i < 1000; ++i) engine::Debug::Log(fmt::format("m{}", i));
  Settle();
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 20u);
  EXPECT_EQ(messages.front(), "m980");
  EXPECT_EQ(messages.back(), "m999");
}

// The first three entries are dropped by type. The assert passes the filter, raises
// ExceptionOccured once and stops the console, so the exception after it is neither stored nor
// counted.
TEST_F(ConsoleTest, TrackedTypesFilterEntriesButAnAssertStillStopsCapture) {
  Boot(AllowedId);
  std::atomic<int> exceptions{0};
  InGameConsole::ExceptionOccured.Add([&] { ++exceptions; });
  InGameConsoleConfig::SetTrackingLogTypes(false, false, false, false, true);
  engine::Debug::Log("info");
  engine::Debug::LogWarning("warning");
  engine::Debug::LogError("error");
  engine::Debug::Assert(false, "assert");
  engine::Debug::LogException("after the stop");
  Settle();

  EXPECT_EQ(Messages(), std::vector<std::string>{"assert"}) << "recorded although Assert is not tracked";
  EXPECT_EQ(Console().state(), State::Stopped);
  EXPECT_EQ(exceptions.load(), 1) << "nothing is heard after the stop";
  InGameConsoleConfig::SetMaxTrackedLogCount(5);
  EXPECT_EQ(Console().maxTrackedLogCount(), 200) << "commands no longer reach a stopped console";
}

TEST_F(ConsoleTest, WithTheStopFlagOffExceptionsAreEntriesLikeAnyOther) {
  Boot(AllowedId);
  int raised = 0;
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Add([&](bool) { ++raised; });
  // This raises nothing because the flag is already on after Boot, which is why the other tests
  // see capture stop at an assert.
  InGameConsoleConfig::SetStopAfterAnyException(true);
  EXPECT_EQ(raised, 0) << "the same value raises nothing";
  InGameConsoleConfig::SetStopAfterAnyException(false);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(InGameConsoleConfig::StopAfterAnyException());

  engine::Debug::LogException("first");
  engine::Debug::Log("goes on");
  Settle();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"first", "goes on"}));
  EXPECT_EQ(Console().state(), State::Allowed);
}

TEST_F(ConsoleTest, ManyThreadsLoggingAtOnceLoseNothingBelowCapacity) {
  Boot(AllowedId);
  // 8 threads times 25 messages is 200, exactly the buffer's capacity. Raising either number would
  // evict entries and break the count below.
  constexpr int threads = 8, each = 25;
  std::atomic<bool> go{false};
  std::vector<std::thread> loggers;
  // The index t is captured by value since it changes while threads are being started; go is
  // shared by reference and holds them all back until every thread exists.
  for (int t = 0; t < threads; ++t)
    loggers.emplace_back([&go, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < each; ++i) engine::Debug::Log(fmt::format("t{} m{}", t, i));
    });
  go = true;
  // The main thread keeps reading and stepping while they log.
  LogItem item;
  for (int frame = 0; frame < 20; ++frame) {
    // The result is ignored on purpose. The count can move between the two calls, and an empty
    // buffer gives index -1, so the call has to cope with an index that has no entry.
    InGameConsole::TryGetLogItem(InGameConsole::LogCount() - 1, item);
    StepFrames(1);
  }
  // Joining first ensures that every message has been logged before Settle flushes; otherwise late
  // ones could be missed.
  for (auto& t : loggers) t.join();
  Settle();

  auto messages = Messages();
  ASSERT_EQ(messages.size(), static_cast<std::size_t>(threads * each));
  // Threads interleave freely, and std::unique only finds neighbouring duplicates, so the messages
  // have to be sorted first.
  std::sort(messages.begin(), messages.end());
  EXPECT_EQ(std::unique(messages.begin(), messages.end()), messages.end()) << "each message once";
}

TEST_F(ConsoleTest, StartsOnceAtTheFirstSceneLoad) {
  Boot(AllowedId);
  InGameConsole* first = InGameConsole::Instance();
  // The same scene is loaded a second time, so a start hook that ran on every load would show up
  // as a new instance or a second view.
  world.Get<engine::SceneManager>().LoadScene("First");
  StepFrames(2);
  EXPECT_EQ(InGameConsole::Instance(), first);
  EXPECT_EQ(world.FindObjectsOfType<ViewElements::InGameConsoleViewManager::InGameConsoleView>().size(), 1u)
      << "the overlay outlives the scene change";
}

}  // namespace
}  // namespace com::Quorvane::InGameConsole::testing
