// TonsilRemover: the depressor's progress by swipes (a step at most per drag,
// never below 0), its stage end, the laser's bounds, the stones that keep
// their burn when the beam leaves or the finger lifts, the side that pays at
// once, and the uvula's swing and haptic pacing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/PlayerFinger.h"
#include "minigames/tonsil_remover/LaserController.h"
#include "minigames/tonsil_remover/RockBehaviour.h"
#include "minigames/tonsil_remover/StickController.h"
#include "minigames/tonsil_remover/TonsilRemoverMinigameManager.h"
#include "minigames/tonsil_remover/TonsilRemoverTemplate.h"
#include "minigames/tonsil_remover/UvulaBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace tonsil_remover_test {
namespace {

namespace TR = MiniGames::TonsilRemover_Minigame;
namespace Game = TR::TonsilRemoverScripts;
namespace Names = TR::TonsilRemoverNames;
namespace Clips = Game::TonsilRemoverClips;
using clinic::autoplay::PlayerFinger;
using engine::sdk::HapticTypes;

// Fixture for the throat scene. Tests edit settings, call Start, then step through the stages with
// WaitForStick and ToLaser. Outcomes are read from the live components and from the score and
// haptic records of the hosted base.
class TonsilRemoverTest : public clinic::testing::HostedGameFixture<Game::TonsilRemoverMinigameManager> {
 protected:
  // Read when Start builds the template, so a test that needs other values must change them before
  // that call.
  TR::TonsilRemoverSettings settings;
  PlayerFinger finger{1};

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::TonsilRemover,
                             TR::TonsilRemoverTemplate(settings));
  }
  // Returns a reference, so the name must exist under root once Start has run.
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* object = PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // Stones are numbered as in settings.stones, so an index found in the settings also picks the
  // matching object here.
  engine::GameObject& Stone(int i) { return Object(std::string(Names::StonePrefix) + std::to_string(i)); }
  Game::RockBehaviour& Rock(int i) { return *Stone(i).GetComponent<Game::RockBehaviour>(); }
  Game::StickController& Stick() { return *Object(Names::Stick).GetComponent<Game::StickController>(); }
  Game::LaserController& Laser() { return *Object(Names::Laser).GetComponent<Game::LaserController>(); }
  // The ring is the visible sign that the beam is burning this stone, and the tests use it to tell
  // when a burn starts and stops.
  bool RingShown(int i) { return PlayerFinger::FindUnder(Stone(i), Names::BurnRing)->activeSelf(); }

  void WaitForStick() {
    ASSERT_TRUE(RunUntil([&] { return Stick()._stageRunning; }, 5));
  }
  // Swipes down until the depressor leaves, then waits for the laser to take the finger.
  void ToLaser() {
    WaitForStick();
    // A drag adds at most 0.02 of progress, so 60 of them could make 1.2, well past the end near
    // 0.9. The surplus does no harm because drags after the end are not taken.
    DragsFromCentre(std::vector<engine::Vector2>(60, {0.0f, -20.0f}));
    ASSERT_TRUE(RunUntil([&] { return Laser()._stageRunning; }, 5));
  }
  // With the finger down, brings the end of the beam over `goal` until `done`.
  bool AimAt(const engine::GameObject& goal, const std::function<bool()>& done, double maxSeconds = 5) {
    // Presses only when the finger is up, so two calls in a row form one unbroken touch. That lets
    // a test move the beam from one target to another without a release.
    if (!finger.Down()) finger.Press(world, PlayerFinger::ClearSpot(world));
    // The condition also does the steering: every check measures both points again and nudges the
    // finger, which corrects for the beam and the goal having moved since the last one.
    return RunUntil(
        [&] {
          auto at = PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &Object(Names::BeamEnd));
          auto to = PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &goal);
          // When either point has no place on screen, the finger is left where it is for this
          // check and only done is tested.
          if (at && to) finger.Steer(world, *at, *to, {0.3f, 16.0f, 4.0f});
          return done();
        },
        maxSeconds);
  }
};

// One entry in deltas is one drag, with negative y pointing down. The name becomes the test's
// suffix, so it may hold only letters, digits and underscores.
struct SwipeCase {
  const char* name;
  std::vector<engine::Vector2> deltas;
  float progress;
};

class DepressorSwipeTest : public TonsilRemoverTest, public ::testing::WithParamInterface<SwipeCase> {};

// The progress is read twice, from the controller and from the tongue's animator parameter, so a
// value that is computed but not passed on to the animation fails too.
TEST_P(DepressorSwipeTest, ProgressMovesAStepAtMostPerDragAndNeverBelowZero) {
  Start();
  WaitForStick();
  DragsFromCentre(GetParam().deltas);
  EXPECT_NEAR(Stick()._animationProgress, GetParam().progress, 1e-5);
  EXPECT_NEAR(Object(Names::Tongue).GetComponent<engine::Animator>()->GetFloat(Clips::Progress), GetParam().progress,
              1e-5);
}

// A drag of -40 is cut to a step of 0.02, so three give 0.06. One of -0.005 is under the step and
// counts in full: 0.02 + 0.005 = 0.025. In the last case the values run 0.02, 0.04, 0.02, 0, and
// the third upward drag leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Swipes, DepressorSwipeTest,
    ::testing::Values(SwipeCase{"LongDownSwipesMoveOneStepEach", {{0, -40}, {0, -40}, {0, -40}}, 0.06f},
                      SwipeCase{"AShortOneMovesItsLength", {{0, -40}, {0, -0.005f}}, 0.025f},
                      SwipeCase{
                          "UpTakesBackToZeroAndNoFurther", {{0, -40}, {0, -40}, {0, 40}, {0, 40}, {0, 40}}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TonsilRemoverTest, TheDepressorDoneLeavesScoresItsStageAndBringsTheLaser) {
  Start();
  WaitForStick();
  // 44 steps of 0.02 make 0.88, just under the 0.9 at which the stage ends.
  DragsFromCentre(std::vector<engine::Vector2>(44, {0.0f, -20.0f}));
  EXPECT_TRUE(Stick()._stageRunning) << "0.88 is short of the end";
  // One more step lands on 0.9 itself, where float rounding may leave the sum a hair short, so a
  // second drag makes sure the end is passed.
  DragsFromCentre({{0.0f, -20.0f}, {0.0f, -20.0f}});
  EXPECT_FALSE(Stick()._stageRunning);
  const float done = Stick()._animationProgress;
  EXPECT_GE(done, 0.9f);
  // An upward drag would take 0.02 off if the stick still listened, so an unchanged value shows
  // that it does not.
  DragsFromCentre({{0.0f, 40.0f}});
  EXPECT_FLOAT_EQ(Stick()._animationProgress, done) << "drags after the end are not taken";
  EXPECT_TRUE(Object(Names::Stick).GetComponent<engine::Animator>()->WasTriggerSet(Clips::StickExit));
  // The score comes first and the laser later: 0.2 s on, the 50 is booked while the laser is still
  // hidden, and half a second after that it is shown.
  Run(0.2);
  EXPECT_EQ(scored, std::vector<int>{50});
  EXPECT_FALSE(Object(Names::Laser).activeSelf());
  Run(0.5);
  EXPECT_TRUE(Object(Names::Laser).activeSelf());
}

// In min and max, x bounds the yaw, read from the rotation's y, and y bounds the roll, read from
// its z.
struct BoundsCase {
  const char* name;
  engine::Vector2 min, max;
  engine::Vector2 drag;
  bool yawTurns, rollTurns;
};

class LaserBoundsTest : public TonsilRemoverTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(LaserBoundsTest, AnAxisWithEqualBoundsDoesNotTurn) {
  const BoundsCase c = GetParam();
  // The bounds have to be in the settings before Start, which builds the scene from them.
  settings.laser._rotationMin = c.min;
  settings.laser._rotationMax = c.max;
  Start();
  ToLaser();
  // The drags move on both axes, so an axis that stays put does so because of its bounds and not
  // for want of input.
  DragsFromCentre({c.drag, c.drag, c.drag});
  const engine::Vector3 turned = Laser()._deltaRotation;
  // A fixed axis must rest exactly on its bound, while a free one must have left its low end. The
  // fixed bounds are 4 and -3 rather than 0, so an angle that was never set would not pass by
  // chance.
  EXPECT_EQ(turned.y != c.min.x, c.yawTurns) << turned.y;
  EXPECT_EQ(turned.z != c.min.y, c.rollTurns) << turned.z;
  if (!c.yawTurns) {
    EXPECT_FLOAT_EQ(turned.y, c.min.x);
  }
  if (!c.rollTurns) {
    EXPECT_FLOAT_EQ(turned.z, c.min.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, LaserBoundsTest,
                         ::testing::Values(BoundsCase{"YawFixed", {4, -10}, {4, 10}, {30, 30}, false, true},
                                           BoundsCase{"RollFixed", {-10, -3}, {10, -3}, {30, 30}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TonsilRemoverTest, AStoneKeepsItsBurnWhenTheFingerLiftsAndGoesOnFromIt) {
  Start();
  ToLaser();
  ASSERT_TRUE(AimAt(Stone(0), [&] { return RingShown(0); }));
  // The burn grows by about one per second, so 0.3 s leaves it comfortably above the 0.2 checked
  // below.
  Run(0.3);
  finger.Lift(world);
  Frame();
  EXPECT_FALSE(RingShown(0)) << "the release stops the burn at once";
  const float kept = Rock(0)._completionRate;
  EXPECT_GT(kept, 0.2f);
  // Half a second without the beam must neither cool the stone nor burn it further.
  Run(0.5);
  EXPECT_FLOAT_EQ(Rock(0)._completionRate, kept);

  const int heavy = PatternCount(HapticTypes::HeavyImpact);
  ASSERT_TRUE(AimAt(Stone(0), [&] { return RingShown(0); }));
  EXPECT_GE(Rock(0)._completionRate, kept);
  const double back = Now();
  ASSERT_TRUE(AimAt(Stone(0), [&] { return Rock(0)._destroySent; }));
  // At one unit per second the time still needed is what was missing. If the stone went at 1.0 and
  // had kept 0.3, that would be 0.7 s, whereas a burn restarted from zero would take the full
  // second.
  EXPECT_NEAR(Now() - back, settings.rock.destroyedAt - kept, 0.05) << "it went on from its kept burn";
  EXPECT_FALSE(Stone(0).GetComponent<engine::BoxCollider>()->enabled()) << "the beam passes through it now";
  EXPECT_TRUE(Stone(0).GetComponent<engine::Animator>()->WasTriggerSet(Clips::RockExploding));
  EXPECT_EQ(PatternCount(HapticTypes::HeavyImpact), heavy + 1);
  EXPECT_EQ(Laser()._lastHitCheck, true) << "still the last stone hit until the beam finds nothing";
}

TEST_F(TonsilRemoverTest, TheBeamLeavingAStoneKeepsItsProgress) {
  Start();
  ToLaser();
  ASSERT_TRUE(AimAt(Stone(0), [&] { return RingShown(0); }));
  // Long enough for the burn to pass 0.1, so the check that it is kept does not compare zero with
  // zero.
  Run(0.2);
  // Over to the empty middle of the throat, below the uvula.
  ASSERT_TRUE(AimAt(Object(Names::Tongue), [&] { return !RingShown(0); }));
  // Taken once the ring has gone out, with the finger still down. Here it is the beam's move that
  // ends the burn, not a release.
  const float kept = Rock(0)._completionRate;
  Run(0.3);
  EXPECT_FLOAT_EQ(Rock(0)._completionRate, kept);
  EXPECT_GT(kept, 0.1f);
}

TEST_F(TonsilRemoverTest, ClearingOneSidePaysAtOnceWhateverTheOtherSide) {
  Start();
  ToLaser();
  // The depressor stage has already paid its 50 on the way here, so the list is emptied to leave
  // just what the stones pay.
  scored.clear();
  std::vector<int> left;
  for (std::size_t i = 0; i < settings.stones.size(); ++i)
    if (settings.stones[i].isLeft) left.push_back(static_cast<int>(i));
  // The calls below index three left stones, so another number in the settings must stop the test
  // here.
  ASSERT_EQ(left.size(), 3u);
  Rock(left[0]).DestroyRock();
  Rock(left[1]).DestroyRock();
  Rock(left[1]).DestroyRock();  // once per stone
  // Two stones are gone after three calls. Had the repeated call counted, the side would have paid
  // already.
  EXPECT_TRUE(scored.empty());
  Rock(left[2]).DestroyRock();
  EXPECT_EQ(scored, std::vector<int>{50});
}

TEST_F(TonsilRemoverTest, TheUvulaSwingsOnceAtATimeAndItsHapticIsPaced) {
  Start();
  ToLaser();
  auto& uvula = *Object(Names::Uvula).GetComponent<Game::UvulaBehaviour>();
  const int before = PatternCount(HapticTypes::Failure);
  // The flag drops when a swing starts, which marks the moment the beam touched the uvula.
  ASSERT_TRUE(AimAt(Object(Names::Uvula), [&] { return !uvula._moveAvailable; }));
  const int atTouch = PatternCount(HapticTypes::Failure);
  const double touched = Now();
  // Held on the uvula for a second: its haptic at most once per 0.14 s.
  Run(1.0);
  // 1.0 / 0.14 is about 7, and the limits of 5 and 8 leave room for frame timing and a beam that
  // slips off for a moment.
  const int paced = PatternCount(HapticTypes::Failure) - atTouch;
  EXPECT_GE(paced, 5);
  EXPECT_LE(paced, 8);
  EXPECT_GT(atTouch, before);
  // A swing lasts 4 / speed seconds, whatever the beam does meanwhile.
  finger.Lift(world);
  ASSERT_TRUE(RunUntil([&] { return uvula._moveAvailable; }, 5));
  // The time runs from the touch, so it includes the second the beam was held. A _moveSpeed of 2,
  // for instance, would give 4 / 2 = 2 s.
  EXPECT_NEAR(Now() - touched, 4.0 / settings.uvula._moveSpeed, 0.1);
  auto* mesh = Object(Names::Uvula).GetComponent<engine::SkinnedMeshRenderer>();
  // Once the uvula may swing again its blend shape has returned to zero, so the next swing starts
  // from rest.
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(1), 0.0f);
}

}  // namespace
}  // namespace tonsil_remover_test
