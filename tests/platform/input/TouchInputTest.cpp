// The polled side of touch input: the touch list, its phases over frames, the
// mirrored mouse and the single-finger mode.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ScreenState.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Records what game code polling in Update saw.
struct TouchPoller : Component {
  // One entry per frame, taken during Update, so it shows the touch list as game code meets it
  // rather than as it is after the step.
  std::vector<int> counts;
  void Update() override { counts.push_back(Input::touchCount()); }
};

struct TouchInput : ::testing::Test {
  World world;
  InputSystem& input = world.Get<InputSystem>();

  // A wrong count is reported but does not stop the test, as a fatal assertion cannot be used in a
  // function that returns a value.
  Touch Only() {
    EXPECT_EQ(Input::touchCount(), 1);
    return Input::GetTouch(0);
  }
};

}  // namespace

TEST_F(TouchInput, QueuedTouchesTakeEffectAtTheStartOfTheNextFrame) {
  auto& poller = world.CreateObject("Poller").AddComponent<TouchPoller>();
  // A frame without touches gives the poller its first entry, 0. The touch queued after it
  // accounts for the 1.
  world.Step(kDt);
  input.TouchDown(0, {100, 200});
  EXPECT_EQ(Input::touchCount(), 0) << "nothing happens before the next frame";
  world.Step(kDt);
  EXPECT_EQ(poller.counts, (std::vector<int>{0, 1})) << "Update of that frame already sees the touch";
}

TEST_F(TouchInput, PhasesFollowTheFingerOverFrames) {
  // One row per frame: what is queued before the step, and the touch expected after it. The rows
  // build on each other, so their order matters.
  struct Frame {
    const char* what;
    void (*act)(InputSystem&);
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
  };
  const Frame frames[] = {
      {"down",
       [](InputSystem& in) {
         // Finger 3 sits at index 0 of the list, which keeps the finger id and the list index
         // apart.
         in.TouchDown(3, {10, 10});
       },
       TouchPhase::Began,
       {10, 10},
       {0, 0}},
      {"held", [](InputSystem&) {}, TouchPhase::Stationary, {10, 10}, {0, 0}},
      {"moved twice",
       [](InputSystem& in) {
         // Both moves fall into one frame, so the delta covers them together: (20, 30) - (10, 10)
         // = (10, 20).
         in.TouchMove(3, {15, 10});
         in.TouchMove(3, {20, 30});
       },
       TouchPhase::Moved,
       {20, 30},
       {10, 20}},
      {"held again", [](InputSystem&) {}, TouchPhase::Stationary, {20, 30}, {0, 0}},
      {"lifted elsewhere",
       [](InputSystem& in) {
         // A lift at a new place still reports the way there: 25 - 20 = 5 in x.
         in.TouchUp(3, {25, 30});
       },
       TouchPhase::Ended,
       {25, 30},
       {5, 0}},
  };
  for (const Frame& f : frames) {
    f.act(input);
    world.Step(kDt);
    const Touch t = Only();
    EXPECT_EQ(t.fingerId, 3) << f.what;
    EXPECT_EQ(t.phase, f.phase) << f.what;
    EXPECT_EQ(t.position, f.position) << f.what;
    EXPECT_EQ(t.deltaPosition, f.delta) << f.what;
  }
  world.Step(kDt);
  EXPECT_EQ(Input::touchCount(), 0) << "an ended touch is listed for one frame only";
}

TEST_F(TouchInput, SeveralEventsOfOneFingerInAFrameShowTheLastPhaseButKeepBegan) {
  input.TouchDown(0, {0, 0});
  // The position follows the move, but the phase stays Began, so code that polls once a frame does
  // not miss the start of the touch.
  input.TouchMove(0, {5, 0});
  world.Step(kDt);
  EXPECT_EQ(Only().phase, TouchPhase::Began);
  EXPECT_EQ(Only().position, Vector2(5, 0));

  // The old touch gives way to the new one under the same finger id, and its end is not listed:
  // the count stays at 1.
  input.TouchUp(0, {5, 0});
  input.TouchDown(0, {50, 50});
  world.Step(kDt);
  EXPECT_EQ(Only().phase, TouchPhase::Began) << "lifted and down again: the new touch";
  EXPECT_EQ(Only().position, Vector2(50, 50));

  // The lift outranks the move before it, so the frame shows Ended rather than Moved.
  input.TouchMove(0, {60, 50});
  input.TouchUp(0, {60, 50});
  world.Step(kDt);
  EXPECT_EQ(Only().phase, TouchPhase::Ended);
}

TEST_F(TouchInput, TouchesAreListedInTheOrderTheyWentDown) {
  // The higher id goes down first, so a list sorted by finger id would fail here.
  input.TouchDown(5, {1, 1});
  world.Step(kDt);
  input.TouchDown(2, {2, 2});
  world.Step(kDt);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began) << "the newest touch is last";

  input.TouchUp(5, {1, 1});
  // A cancel carries no position of its own. Like a lifted touch, the cancelled one stays listed
  // for this frame and keeps its index.
  input.TouchCancel(2);
  world.Step(kDt);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(2, 2)) << "a cancel stays where the finger was";
}

TEST_F(TouchInput, TheMouseMirrorsTheFirstFingerUntilItLifts) {
  input.TouchDown(0, {10, 20});
  world.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));

  // The mouse stays with finger 0 when another one lands, and the down flag lasts for just the
  // frame of the press.
  input.TouchDown(1, {500, 500});
  input.TouchMove(0, {30, 40});
  world.Step(kDt);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0)) << "the second finger does not move the mouse";

  // In the frame of the lift the button already counts as released, while the position still moves
  // on to where the finger left.
  input.TouchUp(0, {35, 40});
  world.Step(kDt);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(35, 40, 0));

  // Finger 1 is now the only one down, but the mouse keeps the released state and the last
  // position of finger 0.
  input.TouchMove(1, {510, 500});
  world.Step(kDt);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "a finger already down is not adopted";
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(35, 40, 0));
}

TEST_F(TouchInput, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
  Input::SetMultiTouchEnabled(false);
  EXPECT_FALSE(Screen::multiTouchEnabled()) << "one switch, read through either";
  input.TouchDown(0, {10, 10});
  input.TouchDown(1, {90, 90});
  world.Step(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

  input.TouchUp(0, {10, 10});
  input.TouchMove(1, {95, 90});
  world.Step(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // This frame has no accepted finger left, and finger 1 is still moving: it must not take the
  // free place.
  input.TouchMove(1, {99, 90});
  world.Step(kDt);
  EXPECT_EQ(Input::touchCount(), 0) << "the ignored finger stays ignored after the first lifts";

  // The lift is queued ahead of the new down, so no finger is on the screen when finger 2 lands.
  input.TouchUp(1, {99, 90});
  input.TouchDown(2, {40, 40});
  world.Step(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2) << "a new finger on an empty screen is taken";
}

TEST_F(TouchInput, QuickTapsOnOneSpotCountUp) {
  // The count is read while the finger is down. A tap takes two frames, about 33 ms, so taps
  // without a pause between them are quick.
  auto tap = [&](Vector2 at) {
    input.TouchDown(0, at);
    world.Step(kDt);
    const int count = Input::GetTouch(0).tapCount;
    input.TouchUp(0, at);
    world.Step(kDt);
    return count;
  };
  EXPECT_EQ(tap({100, 100}), 1);
  // 5 px away still counts as the same spot; the next tap, 195 px further on, starts over at 1.
  EXPECT_EQ(tap({105, 100}), 2);
  EXPECT_EQ(tap({300, 100}), 1) << "elsewhere";
  // The next tap repeats the last position, so the elapsed second alone makes the count start
  // over.
  world.StepSeconds(1.0);
  EXPECT_EQ(tap({300, 100}), 1) << "too late";
}

TEST_F(TouchInput, InconsistentEventsAreLoggedAndDropped) {
  // Has to exist before the events are queued and stepped, so that it catches whatever they log.
  LogCapture log;
  input.TouchMove(7, {1, 1});
  input.TouchUp(8, {1, 1});
  input.TouchDown(0, {1, 1});
  // The second down is dropped as a whole: the touch keeps the position (1, 1) of the first.
  input.TouchDown(0, {2, 2});
  world.Step(kDt);
  EXPECT_TRUE(log.Contains(LogType::Warning, "finger 7"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "finger 8"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "finger 0 that is already down"));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));

  // An index past the end logs an error and gives back a touch with finger id 0. That is also a
  // valid finger's id, so callers should check the count and not the result.
  const Touch none = Input::GetTouch(4);
  EXPECT_TRUE(log.Contains(LogType::Error, "GetTouch(4)"));
  EXPECT_EQ(none.fingerId, 0);
}
