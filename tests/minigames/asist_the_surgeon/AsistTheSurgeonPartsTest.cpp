// The game's pieces on their own: the countdown, the drop zone and tray
// latches, and picking an instrument up by touch.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/input/GenericInputHandler.h"
#include "minigames/asist_the_surgeon/BarController.h"
#include "minigames/asist_the_surgeon/ColliderTrigger.h"
#include "minigames/asist_the_surgeon/ObjectController.h"
#include "minigames/asist_the_surgeon/TrayTrigger.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "tests/minigames/asist_the_surgeon/AsistTheSurgeonFixture.h"

namespace asist_test {
namespace {

// ---- the countdown ----

class CountdownTest : public clinic::testing::TestWorld {
 protected:
  engine::GameObject& object = world.CreateObject("Bar");
  engine::Image& image = object.AddComponent<engine::Image>();
  Game::BarController& bar = object.AddComponent<Game::BarController>();
  int completions = 0;

  // The bar is given its image before a test calls Init, because Init already sets the fill that
  // the tests read.
  CountdownTest() { bar._circularBar = &image; }
  void Init(float limit) {
    bar.Init(limit, [this] { ++completions; });
  }
};

// Runs one countdown of 2 s through waiting, full speed, half speed and overrun. The order
// matters, as each expected fill is worked out from the time the steps before it used up.
TEST_F(CountdownTest, EmptiesOnGameTimeAndCallsBackOncePerStart) {
  Init(2.0f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f) << "it waits for StartTimer";
  bar.StartTimer();
  StepSeconds(1.0);
  // One of the 2 seconds is gone, so half the fill is left. The tolerance of 0.02 stands for 0.04
  // s of this limit, enough to absorb the rounding to whole frames.
  EXPECT_NEAR(image.fillAmount(), 0.5f, 0.02f);
  // At half speed one second of stepping uses 0.5 s of game time: 1.0 s left becomes 0.5 s, and
  // 0.5 / 2 is a fill of 0.25. A bar that ran on unscaled time would be empty here.
  world.Time().timeScale = 0.5f;
  StepSeconds(1.0);
  EXPECT_NEAR(image.fillAmount(), 0.25f, 0.02f);
  world.Time().timeScale = 1.0f;
  // With 0.5 s left the countdown runs out halfway through this second, so the checks below also
  // cover the frames after the end: the fill stays at 0 instead of turning negative.
  StepSeconds(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(bar.IsComplete());
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
  StepSeconds(1.0);
  EXPECT_EQ(completions, 1) << "it goes on below zero without calling again";
  // A new start of a spent countdown runs out again on its first frame, once.
  bar.StartTimer();
  StepFrames(1);
  EXPECT_EQ(completions, 2);
  StepSeconds(1.0);
  EXPECT_EQ(completions, 2);
}

TEST_F(CountdownTest, StoppedItHoldsItsTime) {
  Init(3.0f);
  bar.StartTimer();
  StepSeconds(1.0);
  bar.StopTimer();
  const float remaining = bar.RemainingTime();
  // Five seconds is more than the 2 s or so still left, so a countdown that kept running would
  // both change its time and call back.
  StepSeconds(5.0);
  EXPECT_FLOAT_EQ(bar.RemainingTime(), remaining);
  EXPECT_EQ(completions, 0);
}

TEST_F(CountdownTest, ALimitOfZeroIsLoggedAndRunsOutOnTheFirstFrame) {
  Init(0.0f);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not positive"));
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
  bar.StartTimer();
  StepFrames(1);
  EXPECT_EQ(completions, 1);
  // A fill worked out as remaining time over limit would be 0 / 0 here. This check catches a NaN
  // or an infinity reaching the image.
  EXPECT_TRUE(std::isfinite(image.fillAmount()));
}

// ---- the drop zone and the tray ----

// A trigger box at the origin and instruments that fall into it from above.
class LatchTest : public clinic::testing::TestWorld {
 protected:
  engine::GameObject& zone = world.CreateObject("Zone");
  Game::ColliderTrigger& dropZone = zone.AddComponent<Game::ColliderTrigger>();
  // Counts the drag completions of all items made by Drop with a controller. An item made without
  // one has nothing to report through, so for it the count stays at 0 whatever the zone does.
  int reported = 0;
  std::vector<engine::GameObject*> reportedObjects;

  LatchTest() {
    zone.SetLayer(2);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // A cube of side 1 around the origin reaches from -0.5 to 0.5 on each axis. The drop heights,
    // the floor and the sideways offsets in the tests below are chosen to fit these edges.
    box.size = {1, 1, 1};
    box.isTrigger = true;
  }

  // A falling body at `height` above the zone; with a controller unless told otherwise.
  engine::GameObject& Drop(float height, int layer = 0, bool controller = true, float x = 0) {
    engine::GameObject& go = world.CreateObject("Item");
    go.transform().SetPosition({x, height, 0});
    go.AddComponent<engine::Rigidbody>();
    // The collider and its layer sit on a child, while the body and the controller sit on the
    // parent. The zone therefore has to get from the shape that entered to the instrument above
    // it, and the layer under test is that of the shape.
    engine::GameObject& shape = world.CreateObject("Shape", &go.transform());
    shape.SetLayer(layer);
    shape.AddComponent<engine::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    if (controller) {
      auto& c = go.AddComponent<Game::ObjectController>();
      c._rigidbody = go.GetComponent<engine::Rigidbody>();
      // The handler outlives this call. That works because go refers to an object held by the
      // world, and this refers to the fixture that owns the counters.
      c.OnDragCompleted.Add([this, &go](Game::ObjectController&, Game::ObjectType) {
        ++reported;
        reportedObjects.push_back(&go);
      });
    }
    return go;
  }
};

// One way of entering the zone and the number of completions it should cause. Apart from the
// released case, each entry changes a single condition, so a failure points at the rule that
// broke.
struct EntryCase {
  const char* name;
  int layer;
  bool controller;
  bool held;
  int expected;
};

class DropZoneEntryTest : public LatchTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DropZoneEntryTest, CountsOnlyReleasedInstrumentsOnTheDefaultLayer) {
  const EntryCase& c = GetParam();
  engine::GameObject& item = Drop(1.0f, c.layer, c.controller);
  if (c.held) {
    engine::PointerEventData touch;
    // The selection is made by calling the controller directly, without a camera or a touch, so
    // this test depends on the held state alone and not on the input path.
    item.GetComponent<Game::ObjectController>()->OnSelected(touch);
    // Held, it is carried into the zone rather than falling.
    item.transform().SetPosition({0, 0, 0});
  }
  // From height 1 an item has to fall about 0.4 before its lower face meets the top of the zone,
  // which takes well under a second.
  StepSeconds(1.0);
  EXPECT_EQ(reported, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, DropZoneEntryTest,
                         ::testing::Values(EntryCase{"released", 0, true, false, 1},
                                           EntryCase{"other_layer", 8, true, false, 0},
                                           EntryCase{"no_instrument", 0, false, false, 0},
                                           EntryCase{"held", 0, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LatchTest, AnInstrumentLeftInTheZoneKeepsItLatchedUntilSomethingLeaves) {
  // A floor in the zone keeps what falls in there.
  engine::GameObject& floor = world.CreateObject("Floor");
  // The floor's top is at -0.6 + 0.1 = -0.5, level with the bottom of the zone. An item 0.2 high
  // comes to rest with its centre at -0.4, still inside, so no exit clears the latch by itself.
  floor.transform().SetPosition({0, -0.6f, 0});
  floor.AddComponent<engine::BoxCollider>().size = {4, 0.2f, 4};
  engine::GameObject& wrong = Drop(1.0f);
  StepSeconds(1.0);
  ASSERT_EQ(reported, 1);
  // At x = 0.3 the item spans 0.2 to 0.4. It misses the first one, which spans -0.1 to 0.1, and
  // still falls inside the zone's edge at 0.5.
  engine::GameObject& second = Drop(1.0f, 0, true, 0.3f);
  StepSeconds(1.0);
  EXPECT_EQ(reported, 1) << "ignored while the first lies in the zone";
  // The first is taken out: the latch clears, and the next entry counts again.
  wrong.GetComponent<engine::Rigidbody>()->isKinematic = true;
  // The body was made kinematic first, so it stays at x = 3, well outside the zone, instead of
  // falling on. The few frames after the move give the physics time to report the exit.
  wrong.transform().SetPosition({3, 0, 0});
  StepFrames(3);
  // The second instrument was never taken out, so the latch clears on an exit and does not wait
  // for the zone to be empty.
  EXPECT_FALSE(dropZone.IsLatched());
  engine::GameObject& third = Drop(1.0f, 0, true, -0.3f);
  StepSeconds(1.0);
  EXPECT_EQ(reported, 2);
  EXPECT_EQ(reportedObjects.back(), &third);
  (void)second;
}

TEST_F(LatchTest, TheTrayCatchesADroppedInstrument) {
  engine::GameObject& trayObject = world.CreateObject("Tray");
  // Three units to the side, the tray is clear of the drop zone at the origin, so the catch can't
  // come from the other trigger.
  trayObject.transform().SetPosition({3, 0, 0});
  trayObject.SetLayer(2);
  auto& box = trayObject.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  auto& tray = trayObject.AddComponent<Game::TrayTrigger>();
  engine::GameObject& item = Drop(1.0f, 0, true, 3.0f);
  StepSeconds(1.0);
  EXPECT_TRUE(tray.IsLatched());
  auto& body = *item.GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(body.isKinematic);
  EXPECT_FALSE(body.useGravity);
  // The height is read after the catch and compared a second later. A body still under gravity
  // would have dropped by metres in that time.
  const float y = item.transform().position().y;
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(item.transform().position().y, y) << "it rests where the tray caught it";
  EXPECT_GT(y, 0.4f) << "caught as it entered, near the top";
}

// ---- picking an instrument up by touch ----

TEST_F(AsistTheSurgeonTest, PickingTheSameInstrumentUpAgainWithinTheBusyTimeIsIgnored) {
  Start();
  Run(settings.controller._startAnimDelay + 0.5);  // the first request is up, the instruments respond
  Game::ObjectController& instrument = *controller->CurrentLevel()->ObjectControllers().front().Get();
  engine::Camera& camera = *controller->GameCamera();
  auto& touches = world.Get<engine::InputSystem>();
  // Projects the instrument's position anew on each call, because it moves during the test and a
  // stored screen point would miss it later.
  auto screen = [&] {
    const engine::Vector3 s = camera.WorldToScreenPoint(instrument.transform().position());
    return engine::Vector2(s.x, s.y);
  };
  const engine::Vector2 above = [&] {
    const engine::Vector3 s = camera.WorldToScreenPoint({-1.0f, 3.0f, 0.0f});
    return engine::Vector2(s.x, s.y);
  }();

  touches.TouchDown(0, screen());
  Frame();
  EXPECT_TRUE(instrument.Selected());
  touches.TouchUp(0, screen());
  Frame();
  EXPECT_FALSE(instrument.Selected());
  // Again within 0.35 s: nothing happens, and a drag does not carry it.
  touches.TouchDown(0, screen());
  Frame();
  EXPECT_FALSE(instrument.Selected());
  const engine::Vector3 before = instrument.transform().position();
  touches.TouchMove(0, above);
  Frame();
  // At rest the instrument lies below _minY, while a carried one is held at or above it. A height
  // still under that bound therefore proves the drag did not take hold.
  EXPECT_LT(instrument.transform().position().y, settings.instrument._minY);
  touches.TouchUp(0, above);
  Run(0.4);
  // The first touch gave the one selection haptic; the ignored touch must add none.
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 1);
  // After the busy time the same touch picks it up and carries it within the bounds.
  touches.TouchDown(0, screen());
  Frame();
  ASSERT_TRUE(instrument.Selected());
  touches.TouchMove(0, above);
  Frame();
  const engine::Vector3 carried = instrument.transform().position();
  EXPECT_NEAR(carried.x, -1.0f, 0.01f);
  // The carried instrument is drawn away from the finger by the configured offset, so its height
  // is the touched 3.0 plus that offset, while x follows the finger directly and z keeps its old
  // value.
  EXPECT_NEAR(carried.y, 3.0f + settings.instrument._yOffsetMultiplier, 0.01f);
  EXPECT_FLOAT_EQ(carried.z, before.z);
  // Far outside the bounds it stops at their edge.
  const engine::Vector3 far = camera.WorldToScreenPoint({5.0f, -3.0f, 0.0f});
  touches.TouchMove(0, {far.x, far.y});
  Frame();
  // The finger is past the right bound and below the lower one at once, so this shows that both
  // axes are clamped, not just the first one that is exceeded.
  EXPECT_FLOAT_EQ(instrument.transform().position().x, settings.instrument._maxX);
  EXPECT_FLOAT_EQ(instrument.transform().position().y, settings.instrument._minY);
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 2);
}

TEST_F(AsistTheSurgeonTest, ARightDropPlaysThreeSuccessHapticsAQuarterSecondApart) {
  Start();
  AsistTheSurgeonPlayer player;
  ASSERT_GT(RunUntil([&] { return !matchTimes.empty(); }, 10, &player), 0);
  EXPECT_EQ(HapticCount(HapticTypes::Success), 1);
  // The haptics fall at 0, 0.25 and 0.5 s after the match. Running 0.26 s and then 0.25 s stops
  // just past the second and the third. The player is no longer passed in, so no further drop can
  // add to the count.
  Run(0.26);
  EXPECT_EQ(HapticCount(HapticTypes::Success), 2);
  Run(0.25);
  EXPECT_EQ(HapticCount(HapticTypes::Success), 3);
}

}  // namespace
}  // namespace asist_test
