// The tools' view of touches: select, drag and release events, the first-touch
// signal and the touching flag, and the keys' always multi-touch input.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/EasyInputManager.h"
#include "core/input/GenericInputHandler.h"
#include "tests/core/input/TouchScene.h"

using namespace touch_test;
using MiniGameSystem::Utilities::EasyInputManager;

namespace {

using Log = std::vector<std::string>;

// The handler is added in a member initializer, which runs after the TouchScene constructor, so
// the box already has its collider and position.
struct GenericInput : TouchScene {
  GenericInputHandler& handler = box.AddComponent<GenericInputHandler>();
  Log log;

  // The first frame starts the handler; touches made by a test come after it.
  GenericInput() { Frame(); }

  // Down and up fall in separate frames, so the press is handled before the lift arrives.
  void Tap(int finger) {
    input.TouchDown(finger, OnBox());
    Frame();
    input.TouchUp(finger, OnBox());
    Frame();
  }
};

}  // namespace

// Handlers of OnSelect still read false and handlers of OnRelease still read true, since the flag
// is written after they return. Code that asks IsFingerTouching() inside a handler gets the state
// before the event.
TEST_F(GenericInput, TheTouchingFlagChangesOnlyAfterTheHandlersRan) {
  handler.OnSelect.Add(
      [&](engine::PointerEventData&) { log.push_back(fmt::format("select sees {}", handler.IsFingerTouching())); });
  // The move goes from the box's centre to 7 pixels right of it, so delta.x is 7.
  handler.OnDrag.Add([&](engine::PointerEventData& d) { log.push_back(fmt::format("drag by {}", d.delta.x)); });
  handler.OnRelease.Add(
      [&](engine::PointerEventData&) { log.push_back(fmt::format("release sees {}", handler.IsFingerTouching())); });

  input.TouchDown(0, OnBox());
  Frame();
  EXPECT_TRUE(handler.IsFingerTouching());
  input.TouchMove(0, OnBox(7));
  Frame();
  input.TouchUp(0, OnBox(7));
  Frame();
  EXPECT_FALSE(handler.IsFingerTouching());
  EXPECT_EQ(log, (Log{"select sees false", "drag by 7", "release sees true"}));
}

TEST_F(GenericInput, MultiTouchHandsTheTouchOverWithoutARelease) {
  // The fixture's frame has already activated the handler, so the new value is applied by
  // activating it once more.
  handler._multiTouchEnabled = true;
  handler.ActivateController();
  int releases = 0;
  handler.OnRelease.Add([&](engine::PointerEventData&) { ++releases; });

  input.TouchDown(0, OnBox());
  // Both fingers go down in the same frame. Finger 0 came first and is the tracked one, so its
  // lift hands over to finger 1 and OnRelease waits for finger 1 to lift.
  input.TouchDown(1, OnBox());
  Frame();
  input.TouchUp(0, OnBox());
  Frame();
  EXPECT_TRUE(handler.IsFingerTouching()) << "finger 1 carries the touch on";
  EXPECT_EQ(releases, 0);
  input.TouchUp(1, OnBox());
  Frame();
  EXPECT_FALSE(handler.IsFingerTouching());
  EXPECT_EQ(releases, 1);
}

// A registration is used up by one touch: tap 1 logs "select" and "first 1", tap 2 logs just
// "select", and a second registration arms the signal again for tap 3.
TEST_F(GenericInput, FirstTouchFiresOncePerRegistrationAfterTheEarlierSelectHandlers) {
  handler.OnSelect.Add([&](engine::PointerEventData&) { log.push_back("select"); });
  handler.OnFirstTouch.Add([&](engine::PointerEventData& d) { log.push_back(fmt::format("first {}", d.pointerId)); });

  Tap(0);
  EXPECT_EQ(log, (Log{"select"})) << "nothing registered yet";
  log.clear();

  // Called after the OnSelect handler was added, which is why "select" comes ahead of "first 1".
  handler.RegisterFirstTouch();
  Tap(1);
  Tap(2);
  EXPECT_EQ(log, (Log{"select", "first 1", "select"}));
  log.clear();

  handler.RegisterFirstTouch();
  Tap(3);
  EXPECT_EQ(log, (Log{"select", "first 3"}));
}

// Nothing here turns multi-touch on; the component has it from its own activation.
TEST_F(TouchScene, EasyInputIsMultiTouchAndReportsTheFingerEnteringAndLeaving) {
  EasyInputManager& key = box.AddComponent<EasyInputManager>();
  Frame();
  EXPECT_TRUE(key.MultiTouchSupport);
  Log log;
  // The returned handler outlives this call, so it copies `what` and refers only to the log of the
  // test.
  auto note = [&](const char* what) {
    return [&log, what](engine::PointerEventData& d) { log.push_back(fmt::format("{} {}", what, d.pointerId)); };
  };
  key.Selected.Add(note("selected"));
  key.Dragged.Add(note("dragged"));
  key.Released.Add(note("released"));
  key.Entered.Add(note("entered"));
  key.Exited.Add(note("exited"));

  input.TouchDown(0, OnBox());
  Frame();
  input.TouchDown(1, OnBox());
  Frame();
  // Finger 0 is still the tracked one after leaving the key, so the move reports the exit and then
  // a drag.
  input.TouchMove(0, {5, 5});  // off the key
  Frame();
  // Finger 0 lifts first and hands over to finger 1, so there is no "released 0", and no second
  // exit because it had already left. Finger 1 then ends the touch with a release and an exit.
  input.TouchUp(0, {5, 5});
  input.TouchUp(1, OnBox());
  Frame();
  EXPECT_EQ(log, (Log{"entered 0", "selected 0", "entered 1", "exited 0", "dragged 0", "released 1", "exited 1"}));
}
