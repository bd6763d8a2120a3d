// The progress parameters an event carries, and the control names touch
// tracking remembers, as a player touching the interface leaves them.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/input/EventSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/tracking/OV_TouchTrackingUtility.h"
#include "services/tracking/TouchTrackingManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

using AnalyticBindings::InGameAnalyticsProvider;
using services_test::FakeLevelManager;

class ProgressParametersTest : public services_test::ServicesTest {
 protected:
  engine::InputSystem& input = world.Get<engine::InputSystem>();

  // An absent key gives nullopt, so one comparison can check either that a parameter is missing or
  // that it has a certain value.
  static std::optional<AnalyticsValue> Get(const AnalyticsParameters& parameters, std::string_view key) {
    auto it = parameters.find(key);
    if (it == parameters.end()) return std::nullopt;
    return it->second;
  }
  // Collects the parameters anew on every call, so the result reflects the touches of the current
  // frame.
  static std::optional<AnalyticsValue> Trigger() {
    return Get(InGameAnalyticsProvider::GetGameProgressTracingParameters(), "TriggerAction");
  }
};

TEST_F(ProgressParametersTest, LevelParametersArePresentOnlyWithASession) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture; they work through
    // static members and the type registry.
    void (*arrange)();
    std::optional<AnalyticsValue> levelIndex;
    std::optional<AnalyticsValue> levelTag;
  };
  for (const Case& c : {
           Case{"no session", [] {}, std::nullopt, std::nullopt},
           Case{"a session", [] { FakeLevelManager::StartSession(7, "Ga"); }, 7, std::string("Ga")},
           Case{"a level manager without properties", [] { FakeLevelManager::RegisterWithoutProperties(); },
                std::nullopt, std::nullopt},
           Case{"no level manager",
                [] { engine::TypeRegistry::Instance().Unregister(InGameAnalyticsProvider::LevelManagerTypeName); },
                std::nullopt, std::nullopt},
       }) {
    // Puts the full level manager back first, since a case may have left it without properties or
    // removed it altogether.
    FakeLevelManager::Register();
    c.arrange();
    const auto parameters = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    EXPECT_EQ(Get(parameters, "LevelIndex"), c.levelIndex) << c.what;
    EXPECT_EQ(Get(parameters, "LevelTag"), c.levelTag) << c.what;
    EXPECT_EQ(Get(parameters, "PrevOppLevelIndex"), AnalyticsValue(-1)) << c.what << ": always there";
    EXPECT_EQ(Get(parameters, "TriggerAction"), AnalyticsValue(std::string("[NO_CLICKS_YET]"))) << c.what;
  }
}

TEST_F(ProgressParametersTest, ThePreviousOpportunityFollowsTheAdRequests) {
  FakeLevelManager::StartSession(12, "Ma");
  // Stores 12 as the previous opportunity. The session that starts next changes LevelIndex to 13
  // but leaves the stored index alone.
  InGameAnalyticsProvider::UpdateLastLevelIndex();
  FakeLevelManager::StartSession(13, "Na");
  const auto parameters = InGameAnalyticsProvider::GetGameProgressTracingParameters();
  EXPECT_EQ(Get(parameters, "LevelIndex"), AnalyticsValue(13));
  EXPECT_EQ(Get(parameters, "PrevOppLevelIndex"), AnalyticsValue(12));

  FakeLevelManager::hasSession = false;
  InGameAnalyticsProvider::UpdateLastLevelIndex();
  EXPECT_EQ(InGameAnalyticsProvider::LastLevelIndex(), 12) << "no session: unchanged";
}

TEST_F(ProgressParametersTest, LevelGettersCallTheActionOnlyWithASession) {
  std::vector<std::string> heard;
  auto listen = [&] {
    InGameAnalyticsProvider::GetCurrentLevelIndex([&](int index) { heard.push_back(std::to_string(index)); });
    InGameAnalyticsProvider::GetCurrentLevelTag([&](const std::string& tag) { heard.push_back(tag); });
    // The empty action is passed on both runs. The second, with a session, shows that it is
    // skipped and not called.
    InGameAnalyticsProvider::GetCurrentLevelIndex({});
  };
  listen();
  EXPECT_TRUE(heard.empty());
  FakeLevelManager::StartSession(3, "Da");
  listen();
  EXPECT_EQ(heard, (std::vector<std::string>{"3", "Da"}));
}

// The start-up read of the level: a delay off the main thread, then the read on it.
TEST_F(ProgressParametersTest, TheStartUpReadTakesTheLevelOnTheMainThreadAfterItsDelay) {
  // Static, so that the registered getter can use both variables without a capture. The flag is
  // atomic because a read on the wrong thread would write it from there.
  static std::atomic<bool> readOffMainThread{false};
  static std::thread::id mainThread;
  // Statics keep their values when the test is repeated in one process, so both are set again.
  readOffMainThread = false;
  mainThread = std::this_thread::get_id();
  engine::TypeRegistry::Instance()
      .Register(std::string(InGameAnalyticsProvider::LevelManagerTypeName))
      .Property("HasSession",
                [] {
                  if (std::this_thread::get_id() != mainThread) readOffMainThread = true;
                  return std::any(true);
                })
      .Property("CurrentLevelIndex", [] { return std::any(21); })
      .Property("CurrentLevelID", [] { return std::any(std::string("Va")); });

  InGameAnalyticsProvider::Initialize();
  EXPECT_EQ(InGameAnalyticsProvider::LastLevelIndex(), -1) << "not before the delay";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The delay runs in real time on another thread, so stepping frames alone does not make it pass.
  // Sleeping lets it run out, and StepFrames then gives the main thread its turn to do the read.
  // The 5 s deadline keeps a read that never comes from hanging the test.
  while (InGameAnalyticsProvider::LastLevelIndex() == -1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    StepFrames();
  }
  EXPECT_EQ(InGameAnalyticsProvider::LastLevelIndex(), 21);
  EXPECT_FALSE(readOffMainThread);
}

TEST_F(ProgressParametersTest, TheStartUpReadWithoutASessionChangesNothing) {
  // Without a session the read must leave the stored index at its initial -1.
  InGameAnalyticsProvider::Initialize();
  InGameAnalyticsProvider::Initialize();  // once
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  StepFrames(2);
  EXPECT_EQ(InGameAnalyticsProvider::LastLevelIndex(), -1);
}

// ---- touch tracking ----

// A menu on an overlay canvas: the Play button (with a label inside it) under
// Menu, and a plain picture that is no control.
class TouchTrackingTest : public ProgressParametersTest {
 protected:
  // Used both to place the pictures and to touch them. Nowhere is clear of both: with a size of
  // 200, neither picture reaches y = 1700.
  static constexpr engine::Vector2 PlayAt{300, 300};
  static constexpr engine::Vector2 PictureAt{700, 900};
  static constexpr engine::Vector2 Nowhere{60, 1700};

  engine::GameObject& canvas = world.CreateObject("Canvas");
  engine::GameObject& menu = world.CreateObject("Menu", &canvas.transform());

  void SetUp() override {
    ProgressParametersTest::SetUp();
    canvas.AddComponent<engine::Canvas>();
    // Stretched over the whole canvas, so a child anchored at {0, 0} is placed from the canvas's
    // corner and its position can serve as a touch point.
    auto& menuRect = menu.AddComponent<engine::RectTransform>();
    menuRect.SetAnchorMin({0, 0});
    menuRect.SetAnchorMax({1, 1});
    engine::GameObject& play = Picture("Play", menu, PlayAt, 200);
    play.AddComponent<engine::Button>();
    // Lies at the centre of Play, where PlayAt touches, so a tap there meets the label and the
    // control has to be found through its parent.
    Picture("Label", play, {0, 0}, 80, /*anchoredToCentre=*/true);
    Picture("Picture", menu, PictureAt, 200);
    world.CreateObject("TouchTracking").AddComponent<TouchTrackingManager>();
    InGameAnalyticsProvider::Initialize();
  }

  engine::GameObject& Picture(const char* name, engine::GameObject& parent, engine::Vector2 at, float size,
                              bool anchoredToCentre = false) {
    engine::GameObject& g = world.CreateObject(name, &parent.transform());
    auto& rect = g.AddComponent<engine::Image>().rectTransform();
    // The minimum and maximum anchors are equal, so the size delta is the picture's actual size
    // and does not depend on the parent's.
    const engine::Vector2 anchor = anchoredToCentre ? engine::Vector2{0.5f, 0.5f} : engine::Vector2{0, 0};
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition(at);
    return g;
  }

  // Press and lift get a frame each, so that the tracker sees both phases. After the third frame
  // no touch is live, and only the remembered name is left to report.
  void Tap(engine::Vector2 at) {
    input.TouchDown(0, at);
    StepFrames();
    input.TouchUp(0, at);
    StepFrames();
    StepFrames();  // the lifted touch has left the list
  }
};

TEST_F(TouchTrackingTest, BeforeAnyTouchNoClicksYet) {
  EXPECT_EQ(Trigger(), AnalyticsValue(std::string("[NO_CLICKS_YET]")));
}

TEST_F(TouchTrackingTest, ALiftedTouchOnAButtonIsRememberedFromItsUp) {
  Tap(PlayAt);
  EXPECT_EQ(Trigger(), AnalyticsValue(std::string("[CachedTrack(Up)]Menu/Play")));
}

TEST_F(TouchTrackingTest, ATouchOnALabelInsideAButtonNamesTheButton) {
  input.TouchDown(0, PlayAt);
  StepFrames();
  // The remembered name carries the phase it was taken in. The lift replaces the Down entry with
  // an Up entry for the same control.
  EXPECT_EQ(InGameAnalyticsProvider::ManuallyTrackedName(), "[CachedTrack(Down)]Menu/Play");
  input.TouchUp(0, PlayAt);
  StepFrames(2);
  EXPECT_EQ(InGameAnalyticsProvider::ManuallyTrackedName(), "[CachedTrack(Up)]Menu/Play");
}

TEST_F(TouchTrackingTest, AHeldTouchOnAButtonNamesItPlainly) {
  input.TouchDown(0, PlayAt);
  StepFrames(2);
  // While the finger is down the name comes from the live touch, without the CachedTrack prefix
  // that the remembered name has.
  EXPECT_EQ(Trigger(), AnalyticsValue(std::string("Menu/Play")));
}

TEST_F(TouchTrackingTest, ATouchOnEmptySpaceOrOnAPictureClearsTheName) {
  for (engine::Vector2 at : {Nowhere, PictureAt}) {
    // Leaves a name behind first, so that the second tap has something to clear.
    Tap(PlayAt);
    Tap(at);
    EXPECT_EQ(InGameAnalyticsProvider::ManuallyTrackedName(), "");
    // The "[NO_CLICKS_YET]" marker does not come back after a touch; the parameter is missing
    // instead.
    EXPECT_EQ(Trigger(), std::nullopt) << "no name: left out";
  }
}

TEST_F(TouchTrackingTest, TheNewestTouchIsReportedDownAndUpAndACancelledOneNotAtAll) {
  std::vector<std::string> heard;
  OV_TouchTrackingUtility::AddTouchDownTracked([&](int count) { heard.push_back("down" + std::to_string(count)); });
  const auto up =
      OV_TouchTrackingUtility::AddTouchUpTracked([&](int count) { heard.push_back("up" + std::to_string(count)); });

  // Touch 0 stays down while touch 1 comes and goes, so two are live when the second is pressed.
  input.TouchDown(0, Nowhere);
  StepFrames();
  input.TouchDown(1, PlayAt);
  StepFrames();
  EXPECT_EQ(Trigger(), AnalyticsValue(std::string("Menu/Play"))) << "the newest touch is searched first";
  input.TouchUp(1, PlayAt);
  StepFrames();
  input.TouchCancel(0);
  StepFrames();
  // The number is the count of touches, and the one being lifted is still included: "up2", not
  // "up1". The cancelled touch 0 adds no entry.
  EXPECT_EQ(heard, (std::vector<std::string>{"down1", "down2", "up2"}));

  OV_TouchTrackingUtility::RemoveTouchUpTracked(up);
  input.TouchDown(0, Nowhere);
  StepFrames();
  input.TouchUp(0, Nowhere);
  StepFrames();
  // With the up listener removed, the lift adds nothing and the press stays last. Its count is 1
  // again, since the two earlier touches have left the list.
  EXPECT_EQ(heard.back(), "down1");
}

}  // namespace
}  // namespace Zembrio::Orvelle
