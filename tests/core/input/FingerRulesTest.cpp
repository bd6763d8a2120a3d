// Which finger an object follows, single- and multi-touch, driven by touches on
// a collider: what the base turns the relay's notifications into.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/input/ExtendedInputEventHandler.h"
#include "core/input/PlayerInputBase.h"
#include "tests/core/input/TouchScene.h"

using namespace touch_test;
using MiniGameSystem::Utilities::ExtendedInputEventHandler;
using MiniGameSystem::Utilities::InputEventHandler;
using MiniGameSystem::Utilities::PlayerInputBase;

namespace {

using Log = std::vector<std::string>;

// Logs every operation the base calls; a select also notes the tracked finger at that moment.
struct ProbeInput : PlayerInputBase {
  // Read by InitOnActivate(), so it has to be set before the frame or the ActivateController()
  // call that activates the input.
  bool multi = false;
  Log log;

  // Notes _touchingInputID because the two rule sets store it at different moments: with single
  // touch the select still sees -1, with multi-touch it already sees the new finger.
  void OnObjectSelected(engine::PointerEventData& d) override {
    log.push_back(fmt::format("select {} (tracked {})", d.pointerId, _touchingInputID));
  }
  void OnObjectDragged(engine::PointerEventData& d) override { log.push_back(fmt::format("drag {}", d.pointerId)); }
  // Reached with multi-touch for a finger that is down but not tracked; with single touch such a
  // finger leaves no entry in the log.
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& d) override {
    log.push_back(fmt::format("other {}", d.pointerId));
  }
  void OnObjectReleased(engine::PointerEventData& d) override { log.push_back(fmt::format("release {}", d.pointerId)); }
  // `old` is the event of the finger that lifted and `next` the id that takes over, so finger 0
  // lifting while 1 stays down gives "change 0 -> 1" in place of a release.
  void OnFingerChanged(engine::PointerEventData& old, int next) override {
    log.push_back(fmt::format("change {} -> {}", old.pointerId, next));
  }
  void InitOnActivate() override { MultiTouchSupport = multi; }
};

// One row of the table. The name also becomes part of the test name, so it has to be unique and
// made of letters and digits.
struct FingerCase {
  const char* name;
  bool multi;
  // One event a frame: finger A, B or C (ids 0, 1, 2) with + down, ~ move, - up.
  const char* script;
  // Compared as a whole and in order, so an event that must have no effect is covered by its
  // absence.
  Log expected;
};

// GoogleTest finds this through the namespace of FingerCase; without it a failing row would be
// printed as raw bytes.
void PrintTo(const FingerCase& c, std::ostream* os) { *os << c.name; }

// TouchScene already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
struct FingerRules : TouchScene, ::testing::WithParamInterface<FingerCase> {};

}  // namespace

// Plays the script one step at a time and compares the full log at the end. For "A+ A- B+ B~ B-"
// finger 0 is selected and released, then finger 1 is selected, dragged and released, which makes
// five entries.
TEST_P(FingerRules, FollowTheTrackedFinger) {
  const FingerCase& c = GetParam();
  ProbeInput& probe = box.AddComponent<ProbeInput>();
  probe.multi = c.multi;
  Frame();  // the input starts and hears its relay

  std::istringstream script(c.script);
  std::string step;
  int moves = 0;
  while (script >> step) {
    // The letter gives the touch id by its distance from 'A', so "B~" is finger 1 moving.
    const int finger = step[0] - 'A';
    switch (step[1]) {
      case '+':
        input.TouchDown(finger, OnBox());
        break;
      case '~':
        // The offset is shared by the fingers and grows with every move, so no move repeats an
        // earlier spot: in "B~ A~" B goes 1 pixel to the right of the centre and A goes 2.
        input.TouchMove(finger, OnBox(++moves));
        break;
      default:
        // Lifts at the spot of the latest move, whichever finger made it. A finger that moved last
        // therefore lifts exactly where it is.
        input.TouchUp(finger, OnBox(moves));
        break;
    }
    // A frame per step delivers the event before the next one is queued, which keeps the log in
    // script order.
    Frame();
  }
  EXPECT_EQ(probe.log, c.expected);
  // -1 stands for no tracked finger. The log alone would not show an id left behind after the last
  // release.
  EXPECT_EQ(probe.TouchingInputID(), -1) << "every finger has lifted";
}

// With single touch, a second finger stays ignored even after the first has lifted, until it goes
// down afresh. With multi-touch the fingers are kept in the order they went down: in "A+ B+ C+ A-
// B~ C~ B- C~ C-" the list 0, 1, 2 loses 0 and 1 takes over, so B drags and C is "other"; then 1
// lifts and 2 takes over. In the last row finger 0 returns behind 1, without a second select, and
// is next in line when 1 lifts.
INSTANTIATE_TEST_SUITE_P(Table, FingerRules,
                         ::testing::Values(FingerCase{"SingleSecondFingerIsIgnoredAndNeverAdopted",
                                                      false,
                                                      "A+ B+ B~ A~ A- B~ B-",
                                                      {"select 0 (tracked -1)", "drag 0", "release 0"}},
                                           FingerCase{"SingleSecondFingerLiftingFirstChangesNothing",
                                                      false,
                                                      "A+ B+ B- A~ A-",
                                                      {"select 0 (tracked -1)", "drag 0", "release 0"}},
                                           FingerCase{"SingleAFreshTouchAfterTheReleaseIsSelected",
                                                      false,
                                                      "A+ A- B+ B~ B-",
                                                      {"select 0 (tracked -1)", "release 0", "select 1 (tracked -1)",
                                                       "drag 1", "release 1"}},
                                           FingerCase{"MultiTrackedLiftsTheEarliestRemainingTakesOver",
                                                      true,
                                                      "A+ B+ C+ A- B~ C~ B- C~ C-",
                                                      {"select 0 (tracked 0)", "change 0 -> 1", "drag 1", "other 2",
                                                       "change 1 -> 2", "drag 2", "release 2"}},
                                           FingerCase{"MultiOtherFingerLiftingOnlyLeavesTheList",
                                                      true,
                                                      "A+ B+ B~ B- A~ A-",
                                                      {"select 0 (tracked 0)", "other 1", "drag 0", "release 0"}},
                                           FingerCase{"MultiFingerDownAgainIsListedBehindTheTrackedOne",
                                                      true,
                                                      "A+ B+ A- A+ B- A-",
                                                      {"select 0 (tracked 0)", "change 0 -> 1", "change 1 -> 0",
                                                       "release 0"}}),
                         [](const ::testing::TestParamInfo<FingerCase>& info) { return std::string(info.param.name); });

// Both halves check straight after AddComponent, with no frame in between, so the relay has to be
// found or added while the input is being added.
TEST_F(TouchScene, TheInputTakesTheRelayOnItsObjectOrAddsOne) {
  // Added before the input, which would otherwise create a relay of its own.
  ExtendedInputEventHandler& existing = box.AddComponent<ExtendedInputEventHandler>();
  ProbeInput& probe = box.AddComponent<ProbeInput>();
  EXPECT_EQ(probe.inputEventHandler.Get(), &existing);
  // Asks for the InputEventHandler type, which the extended relay also counts as, so a second
  // relay beside it would raise the number to 2.
  EXPECT_EQ(box.GetComponents<InputEventHandler>().size(), 1u);

  engine::GameObject& bare = world.CreateObject("Bare");
  ProbeInput& added = bare.AddComponent<ProbeInput>();
  ASSERT_NE(added.inputEventHandler.Get(), nullptr);
  EXPECT_EQ(added.inputEventHandler->gameObject().InstanceId(), bare.InstanceId());
}

// Deactivating switches the relay component off, so a complete tap passes without an entry.
// Activating brings it back and runs InitOnActivate() again.
TEST_F(TouchScene, ADeactivatedControllerHearsNothingUntilActivatedAgain) {
  ProbeInput& probe = box.AddComponent<ProbeInput>();
  Frame();
  probe.DeactivateController();
  EXPECT_FALSE(probe.inputEventHandler->enabled());
  input.TouchDown(0, OnBox());
  Frame();
  input.TouchUp(0, OnBox());
  Frame();
  EXPECT_TRUE(probe.log.empty());

  // Changed while the controller is inactive. The later "tracked 1" in the select entry confirms
  // that the multi-touch rules are really in force, not just the flag.
  probe.multi = true;
  probe.ActivateController();
  EXPECT_TRUE(probe.MultiTouchSupport) << "activation chooses the finger rules again";
  input.TouchDown(1, OnBox());
  Frame();
  input.TouchUp(1, OnBox());
  Frame();
  EXPECT_EQ(probe.log, (Log{"select 1 (tracked 1)", "release 1"}));
}

// The lift happens while the relay is off, so OnObjectReleased() is not called and the tracked id
// stays 0. Clean-up that hangs on the release does not run in this case.
TEST_F(TouchScene, ADisabledInputKeepsItsFingerAndReportsNoRelease) {
  ProbeInput& probe = box.AddComponent<ProbeInput>();
  Frame();
  input.TouchDown(0, OnBox());
  Frame();
  probe.DeactivateController();
  input.TouchUp(0, OnBox());
  Frame();
  EXPECT_EQ(probe.log, (Log{"select 0 (tracked -1)"}));
  EXPECT_EQ(probe.TouchingInputID(), 0);
}

// Uses the relay alone, without an input on the object. For a down and for an up, the instance's
// handlers run before the static ones; the drag adds a single entry, from the instance event.
TEST_F(TouchScene, TheRelayRaisesItsOwnEventsThenTheClassWideOnes) {
  InputEventHandler& relay = box.AddComponent<InputEventHandler>();
  Log log;
  relay.PointerDowned.Add([&](engine::PointerEventData& d) { log.push_back(fmt::format("down {}", d.pointerId)); });
  relay.PointerDragged.Add([&](engine::PointerEventData& d) { log.push_back(fmt::format("drag {}", d.pointerId)); });
  relay.PointerUpped.Add([&](engine::PointerEventData& d) { log.push_back(fmt::format("up {}", d.pointerId)); });
  // These handlers capture the local log but sit in static events that outlive the relay. They are
  // gone by the time another world exists, as the test below checks.
  InputEventHandler::PointerDownStatic.Add([&](engine::PointerEventData&) { log.push_back("static down"); });
  InputEventHandler::PointerUpStatic.Add([&](engine::PointerEventData&) { log.push_back("static up"); });

  input.TouchDown(3, OnBox());
  Frame();
  input.TouchMove(3, OnBox(4));
  Frame();
  input.TouchUp(3, OnBox(4));
  Frame();
  EXPECT_EQ(log, (Log{"down 3", "static down", "drag 3", "up 3", "static up"}));
}

// Needs no fixture, because it has to end one world and begin another itself.
TEST(InputEventHandlerStatics, AreClearedWithEveryWorld) {
  int heard = 0;
  {
    engine::World first;
    InputEventHandler::PointerDownStatic.Add([&](engine::PointerEventData&) { ++heard; });
    InputEventHandler::PointerUpStatic.Add([&](engine::PointerEventData&) { ++heard; });
  }
  engine::World second;
  // Counted once the second world exists, so it makes no difference whether the clearing happens
  // at the end of one world or at the start of the next.
  EXPECT_EQ(InputEventHandler::PointerDownStatic.Count(), 0u);
  EXPECT_EQ(InputEventHandler::PointerUpStatic.Count(), 0u);
}
