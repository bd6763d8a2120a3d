// HedgehogAttack: the hand that takes drags only after its entrance, the
// vacuum that a short touch never switches on, the spines fetched once each,
// the foam that completes once with all points but one, the plaster bent by
// downward drags only, and the scripted player's win.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/HedgehogAttackPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/hedgehog_attack/DoctorHandController.h"
#include "minigames/hedgehog_attack/HedgehogAttackMiniGameManager.h"
#include "minigames/hedgehog_attack/HedgehogAttackTemplate.h"
#include "minigames/hedgehog_attack/HedgehogSprayBubbleMaster.h"
#include "minigames/hedgehog_attack/PlasterController.h"
#include "minigames/hedgehog_attack/SingleSpike.h"
#include "minigames/hedgehog_attack/SpikeMaster.h"
#include "minigames/hedgehog_attack/SprayController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace hedgehog_attack_test {
namespace {

namespace HA = MiniGames::HedgehogAttack_Minigame;
namespace Game = HA::HedgehogAttackScripts;
namespace Names = HA::HedgehogAttackNames;
using clinic::autoplay::PlayerFinger;
using Player = clinic::autoplay::HedgehogAttackPlayer;
using Phase = Player::Phase;

// A test edits settings first and then calls Start, which builds the scene from them. The single
// finger keeps its press and position between helper calls, so one drag can run through several
// steps of a test. The helpers look objects up by name below root, so they work only after Start.
class HedgehogAttackTest : public clinic::testing::HostedGameFixture<Game::HedgehogAttackMiniGameManager> {
 protected:
  HA::HedgehogAttackSettings settings;
  PlayerFinger finger{1};

  // The template takes the settings as they stand at this call, so a test that needs other spines
  // or delays has to set them before it.
  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::HedgehogAttack,
                             HA::HedgehogAttackTemplate(settings));
  }
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* object = PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  engine::GameObject& Numbered(std::string_view prefix, int i) {
    return Object(std::string(prefix) + std::to_string(i));
  }
  // Empty when the object has no place on screen at the moment, so a caller has to test the result
  // before using the point.
  std::optional<engine::Vector2> Seen(const engine::GameObject& object) {
    return PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &object);
  }
  Game::DoctorHandController& Hand() { return *Object(Names::Hand).GetComponent<Game::DoctorHandController>(); }
  bool ShowsIdle(std::string_view name) {
    return Object(name).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle");
  }
  // Until the hand has come in and ended its entrance.
  void WaitForHand() {
    // The hand becomes active while its entrance still plays, so being active is not enough: the
    // Idle state marks the end of the entrance.
    ASSERT_TRUE(RunUntil([&] { return Object(Names::Hand).activeSelf() && ShowsIdle(Names::Hand); }, 10));
  }
  // Holds the finger down and brings `tool` over `goal` on screen, keeping it there until `done`.
  bool SteerOnto(std::string_view tool, const engine::GameObject& goal, const std::function<bool()>& done,
                 double maxSeconds = 10) {
    // A finger already down is kept down, so a second call carries on the drag of the first
    // instead of starting a new touch.
    if (!finger.Down()) finger.Press(world, PlayerFinger::ClearSpot(world));
    return RunUntil(
        [&] {
          // Both points are read again each frame, since the tool moves with the finger and the
          // view may move too. If either is off screen the frame passes without steering, but done
          // is still asked.
          auto at = Seen(Object(tool));
          auto to = Seen(goal);
          if (at && to) finger.Steer(world, *at, *to, {0.3f, 18.0f, 4.0f});
          return done();
        },
        maxSeconds);
  }
  // The search for the bubbles starts at the numbered point and not at the root, because the
  // points share the name of that child.
  bool Foamed(int point) {
    return PlayerFinger::FindUnder(Numbered(Names::BubblePointPrefix, point), Names::Bubbles)
        ->GetComponent<engine::ParticleSystem>()
        ->isPlaying();
  }
  // The animator parameter serves as the measure of progress: it starts at the intro value and
  // reads 1 when the plaster is laid on.
  float Bend() { return Object(Names::Plaster).GetComponent<engine::Animator>()->GetFloat("MotionTime"); }
};

TEST_F(HedgehogAttackTest, TheHandTakesDragsOnlyOnceItsEntranceHasEnded) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return Object(Names::Hand).activeSelf(); }, 10)) << "the hedgehog's intro ends";
  // Active but not yet Idle is the window this test needs; without this check the drag below could
  // fall after the entrance and prove nothing.
  ASSERT_FALSE(ShowsIdle(Names::Hand));
  // This one position is the base for both checks, so the second one also demands that the
  // entrance leaves the hand's local position where it was.
  const engine::Vector3 start = Object(Names::Hand).transform().localPosition();
  finger.Press(world, PlayerFinger::ClearSpot(world));
  Frame();
  for (int i = 0; i < 10; ++i) {
    finger.MoveBy(world, {-20.0f, 20.0f});
    Frame();
  }
  // The wait gives a delayed or eased movement time to show up before the position is compared.
  Run(0.3);
  EXPECT_EQ(Object(Names::Hand).transform().localPosition(), start) << "a drag in the entrance moves nothing";

  WaitForHand();
  for (int i = 0; i < 10; ++i) {
    // The finger has stayed down since the entrance, so the same touch starts to count once the
    // hand is idle. The ten moves add up to -200 and 200 pixels; had the earlier ten been stored
    // and applied late, the sum would be -400 and 400.
    finger.MoveBy(world, {-20.0f, 20.0f});
    Frame();
  }
  Run(0.5);
  const engine::Vector3 moved = Object(Names::Hand).transform().localPosition();
  EXPECT_NEAR(moved.x - start.x, -200.0f * settings.handDrag._stepSize, 0.01f);
  EXPECT_NEAR(moved.y - start.y, 200.0f * settings.handDrag._stepSize, 0.01f);
}

TEST_F(HedgehogAttackTest, TheVacuumRunsOnlyForATouchHeldPastAMoment) {
  Start();
  WaitForHand();
  engine::GameObject& vacuum = Object(Names::Vacuum);
  EXPECT_FALSE(vacuum.activeSelf());
  // The two holds are meant to lie on either side of vacuumDelay. The expectation is computed from
  // the setting, so with a delay outside 0.2 to 0.5 s both rounds would test the same outcome.
  for (float held : {0.2f, 0.5f}) {
    SCOPED_TRACE(held);
    finger.Press(world, PlayerFinger::ClearSpot(world));
    Run(held);
    EXPECT_EQ(vacuum.activeSelf(), held > settings.hand.vacuumDelay);
    EXPECT_EQ(Hand().vacuumParticle.Get()->isEmitting(), held > settings.hand.vacuumDelay);
    finger.Lift(world);
    // The wait after the lift runs past the moment at which a start still pending from the short
    // touch would fire: 0.2 s held and 0.5 s more make 0.7 s.
    Run(0.5);
    EXPECT_FALSE(vacuum.activeSelf()) << "a short touch never shows it later";
    EXPECT_FALSE(Hand().vacuumParticle.Get()->isEmitting());
  }
}

TEST_F(HedgehogAttackTest, EachSpineIsFetchedOnceAndTheLastOneBringsTheSpray) {
  // Two spines are the fewest that tell a single fetch from the complete set: the first must leave
  // allOut at 0, the second must bring it to 1.
  settings.spines = {{0.0f, 0.05f}, {0.15f, -0.1f}};
  Start();
  WaitForHand();
  auto& spikes = Find<Game::SpikeMaster>();
  int allOut = 0;
  spikes.OnAllSpikesCollect.Add([&] { ++allOut; });
  // The collider going off marks the fetch itself. The spine stays visible for its flight after
  // that, which is why the test waits for its scale separately.
  const auto fetched = [&](int i) {
    return !Numbered(Names::SpinePrefix, i).GetComponent<engine::CapsuleCollider>()->IsActiveAndEnabled();
  };
  ASSERT_TRUE(SteerOnto(Names::Hand, Numbered(Names::SpinePrefix, 0), [&] { return fetched(0); }));
  EXPECT_EQ(spikes.fetchedSpike, 1);
  // Its flight passes the vacuum again and again: still one.
  ASSERT_TRUE(RunUntil([&] { return Numbered(Names::SpinePrefix, 0).transform().localScale().x == 0.0f; }, 3))
      << "it flies to the nozzle and vanishes";
  EXPECT_EQ(spikes.fetchedSpike, 1);
  EXPECT_EQ(allOut, 0);

  // The finger was not lifted after the first spine, so the hand is steered on from where it is.
  ASSERT_TRUE(SteerOnto(Names::Hand, Numbered(Names::SpinePrefix, 1), [&] { return fetched(1); }));
  finger.Lift(world);
  Frame();
  EXPECT_EQ(allOut, 1);
  EXPECT_EQ(spikes.totalSpike, 2);
  // The limit is the configured delay plus a second of slack, so it follows a change of the
  // setting.
  ASSERT_TRUE(RunUntil([&] { return !Object(Names::Hand).activeSelf(); }, settings.master.secondSceneDelay + 1.0))
      << "the hand leaves";
  EXPECT_TRUE(Object(Names::Spray).activeSelf()) << "and the spray comes";
}

TEST_F(HedgehogAttackTest, TheFoamCompletesOnceWithAllPointsButOne) {
  settings.master.thirdSceneDelay = 20.0f;  // time to foam the last point too
  Start();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Phase::WaitSpray; }, 30, &player));
  // From here on RunUntil gets no player: the scripted one has played up to the spray, and the
  // test's own finger takes over once the spray accepts drags.
  ASSERT_TRUE(RunUntil([&] { return Find<Game::SprayController>().DragTool::_enabled; }, 5)) << "the spray has come in";
  Run(1.0);  // and the view has settled on it
  auto& bubbles = Find<Game::HedgehogSprayBubbleMaster>();
  int completions = 0;
  bubbles.OnBubbleComplete.Add([&] { ++completions; });
  const int points = static_cast<int>(settings.bubblePoints.size());
  for (int i = 0; i < points; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(SteerOnto(Names::Nozzle, Numbered(Names::BubblePointPrefix, i), [&] { return Foamed(i); }));
    // The exact count also demands that the nozzle foams no later point on its way, so the order
    // and spacing of the points in the settings matter here.
    EXPECT_EQ(bubbles._bubbleTriggered, i + 1);
    // With 5 points, say, the count turns 1 at i = 3, the fourth point, and has to stay 1 at i =
    // 4. The healed wound follows the same threshold.
    EXPECT_EQ(completions, i + 1 >= points - 1 ? 1 : 0);
    EXPECT_EQ(Object(Names::HealedWound).activeSelf(), i + 1 >= points - 1);
  }
  finger.Lift(world);
  Run(3.5);
  const auto overlay = Object(Names::Wound).GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
  EXPECT_NEAR(overlay.a, 0.0f, 1e-4f) << "the wound overlay has faded out";
}

TEST_F(HedgehogAttackTest, ThePlasterBendsOnlyWithDownwardDragsAndStopsOnceLaidOn) {
  Start();
  Player player;
  // The player does the earlier parts and is then left out of the later calls, so the strokes
  // below come from the test's finger alone.
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Phase::Stroke; }, 60, &player));
  EXPECT_NEAR(Bend(), settings.plaster.introMotionTime, 1e-4f);
  int completions = 0;
  Find<Game::PlasterController>().OnPlasterCompleted.Add([&] { ++completions; });
  // One stroke is a full touch of dy times frames pixels. The frame after the press lets the touch
  // begin before it moves, and the one after the lift lets it end before the next stroke.
  const auto stroke = [&](float dy, int frames) {
    finger.Press(world, {540.0f, 1300.0f});
    Frame();
    for (int i = 0; i < frames; ++i) {
      finger.MoveBy(world, {0.0f, dy});
      Frame();
    }
    finger.Lift(world);
    Frame();
  };
  stroke(20.0f, 10);
  EXPECT_NEAR(Bend(), settings.plaster.introMotionTime, 1e-4f) << "upward drags do nothing";
  // Six moves of 20 make the 120 pixels in the expectation. The 200 pixels upward before must not
  // count against them, or the bend would still be at its intro value.
  stroke(-20.0f, 6);
  EXPECT_NEAR(Bend(), settings.plaster.introMotionTime + 120.0f * settings.plaster.plasterBendMultiplier, 1e-3f);
  EXPECT_FALSE(Object(Names::PlasterTutorialHand).activeSelf()) << "hidden past 0.8";
  stroke(-20.0f, 20);
  // The 400 pixels of this stroke are more than the rest of the way needs. Exact equality holds
  // because the value stops at 1 instead of running past it.
  EXPECT_EQ(Bend(), 1.0f);
  EXPECT_EQ(completions, 1);
  stroke(-20.0f, 20);
  EXPECT_EQ(completions, 1) << "laid on, it no longer reacts";
  EXPECT_TRUE(Object(Names::Patient).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Outro"));
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, settings.master.gameEndDelay + 1.0));
  // Closing comes first and the delayed finish after it, so the two times are awaited in that
  // order before their distance is measured.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3));
  EXPECT_LT(delayedTimes.front() - closingTimes.front(), 1.5) << "finished with a short delay";
}

TEST_F(HedgehogAttackTest, TheScriptedPlayerWinsWithTheEndScore) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60)) << "phase " << static_cast<int>(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp()) << "phase " << static_cast<int>(player.CurrentPhase());
  // The end is awaited before the result and the score are read. The single entry in scored shows
  // that the steps on the way pay nothing.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, (std::vector<int>{settings.endGameScore}));
}

}  // namespace
}  // namespace hedgehog_attack_test
