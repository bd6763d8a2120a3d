// PimpleBuster: the tutorial swipe on the first pimple, the squeeze swipes,
// the cream hints pausing and going on, the tube over two hints at once, the
// two looks, the set-up guards, and the scripted player's wins of every set-up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/PimpleBusterPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/pimple_buster/AcneBehaviour.h"
#include "minigames/pimple_buster/AcneHintBehaviour.h"
#include "minigames/pimple_buster/AcneManager.h"
#include "minigames/pimple_buster/PimpleBusterLevelManager.h"
#include "minigames/pimple_buster/PimpleBusterMiniGameManager.h"
#include "minigames/pimple_buster/PimpleBusterTemplate.h"
#include "minigames/pimple_buster/TubeBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace pimple_buster_test {
namespace {

namespace PB = MiniGames::PimpleBuster_Minigame;
namespace Game = PB::PimpleBusterScripts;
namespace Names = PB::PimpleBusterNames;
using clinic::autoplay::PlayerFinger;
using Player = clinic::autoplay::PimpleBusterPlayer;
using Phase = Player::Phase;
using engine::Vector2;
using engine::sdk::HapticTypes;
using MiniGameSystem::GameData::MiniGameTypes;

// Hosts the game with one of its level set-ups and reaches into the level that is playing. The
// usual pattern is to change settings, call Start, let the scripted player go to a phase with
// PlayTo, and then steer by hand. Lookups go through the current level, so they need a started
// game that has one.
class PimpleBusterTest : public clinic::testing::HostedGameFixture<Game::PimpleBusterMiniGameManager> {
 protected:
  PB::PimpleBusterSettings settings;

  void Start(int variant = 0) {
    HostedGameFixture::Start(MiniGameTypes::PimpleBuster, PB::PimpleBusterTemplate(settings), variant);
  }
  Game::PimpleBusterLevelManager& Level() {
    Game::PimpleBusterLevelManager* level = manager->CurrentLevel();
    // EXPECT and not ASSERT, because gtest's ASSERT can only be used in functions that return
    // void, and this one returns a reference.
    EXPECT_NE(level, nullptr);
    return *level;
  }
  engine::GameObject& Object(std::string_view name) {
    // Searches below the current level only, since the set-ups use the same names for their tools
    // and pimples.
    engine::GameObject* object = PlayerFinger::FindUnder(Level().gameObject(), name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  engine::GameObject& Pimple(int index) { return Object(std::string(Names::PimplePrefix) + std::to_string(index)); }
  std::optional<Vector2> OnScreen(const engine::GameObject& object) {
    return PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &object);
  }
  float Squeezed(int index) {
    // This is the squeeze as shown, from 0 to 1, and not the sum of the swipes. The two differ
    // shortly before the burst.
    return Pimple(index).GetComponent<engine::Animator>()->GetFloat(Game::AcneBehaviour::MotionTimeParameter);
  }
  Game::AcneHintBehaviour& Hint(int index) {
    return *PlayerFinger::FindUnder(Pimple(index), Names::Hint)->GetComponent<Game::AcneHintBehaviour>();
  }
  // The pimple found last, by its place in the level's list.
  int FoundPimple() {
    // The index returned is also used to build a pimple's name, so the list has to be in the order
    // of the numbered names. When nothing has been found, the test is marked as failed and 0 is
    // returned.
    const auto& list = Level()._acneManager->_acneHintBehaviourList;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].Get() == Level()._currBehaviour.Get()) return static_cast<int>(i);
    ADD_FAILURE() << "no pimple found";
    return 0;
  }
  bool HintShown(int index) { return Hint(index).transform().localScale().x > 0.0f; }
  Game::TubeBehaviour& Tube() { return *Level().TubeBehaviour(); }
  bool HandShown() { return PlayerFinger::FindUnder(*root, Names::TutorialHand)->activeSelf(); }
  int LightImpacts() {
    int count = 0;
    for (HapticTypes type : Haptics().Patterns())
      if (type == HapticTypes::LightImpact) ++count;
    return count;
  }

  // The scripted player up to a phase; from then on the finger is the test's.
  void PlayTo(Phase phase) {
    Player player;
    // A failed ASSERT leaves only this helper, not the test that called it. The player is local,
    // so it is gone when the phase is reached and cannot compete with the test's finger.
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == phase; }, 60, &player))
        << "phase " << static_cast<int>(player.CurrentPhase());
    Frame();
  }
  // One finger pressed at `from` and moved by `step` each frame, `steps` times, then lifted.
  void Gesture(Vector2 from, Vector2 step, int steps) {
    PlayerFinger finger;
    // Press, moves and release each get their own frame, so the distance covered is steps times
    // the length of step: 17 moves of 30 px make 510 px.
    finger.Press(world, from);
    Frame();
    for (int i = 0; i < steps; ++i) {
      finger.MoveBy(world, step);
      Frame();
    }
    finger.Lift(world);
    Frame();
  }
  // Steers the object seen on screen onto `goal` with a finger that is down, until it is there or `done`.
  void Steer(
      PlayerFinger& finger, const engine::GameObject& tool, Vector2 goal,
      const std::function<bool()>& done = [] { return false; },
      const clinic::autoplay::Steering& steering = {0.3f, 20.0f, 4.0f}) {
    for (int i = 0; i < 600 && !done(); ++i) {
      // The tool trails behind the finger, so its place is read anew in each frame. The loop ends
      // when the goal is reached, when done says so, when the tool is not on screen, or after 600
      // frames. The finger stays down, and lifting it is up to the caller.
      auto at = OnScreen(tool);
      if (!at || finger.Steer(world, *at, goal, steering)) break;
      Frame();
    }
  }
};

// ---- the squeeze stage ----

TEST_F(PimpleBusterTest, TheFirstPimpleWaitsForADownwardSwipeThatAddsNothingToItsSqueeze) {
  Start();
  PlayTo(Phase::Squeeze);
  ASSERT_TRUE(HandShown()) << "the tutorial hand asks for the swipe";
  const int first = FoundPimple();

  PlayerFinger finger;
  finger.Press(world, {540.0f, 1500.0f});
  Frame();
  for (int i = 0; i < 10; ++i) {  // 300 px up: neither counts nor undoes what comes down
    finger.MoveBy(world, {0.0f, 30.0f});
    Frame();
  }
  // The 300 px up are not set against these: 16 moves of 30 px give 480 px, and the next one gives
  // 510 px and passes the 500. Had the way up counted, the sum would still be far too small.
  for (int i = 0; i < 16; ++i) {  // 480 px down: short of the 500
    finger.MoveBy(world, {0.0f, -30.0f});
    Frame();
  }
  EXPECT_TRUE(HandShown());
  finger.MoveBy(world, {0.0f, -30.0f});
  Frame();
  EXPECT_FALSE(HandShown()) << "510 px down is the swipe";
  Run(0.2);
  EXPECT_EQ(Squeezed(first), 0.0f) << "the tutorial swipe itself squeezes nothing";

  // Still the same press. After the tutorial swipe the drag simply goes on, and its further 20
  // moves of 30 px are the 600 px expected in the squeeze.
  for (int i = 0; i < 20; ++i) {
    finger.MoveBy(world, {0.0f, -30.0f});
    Frame();
  }
  finger.Lift(world);
  Run(0.1);
  EXPECT_NEAR(Squeezed(first), 600.0f / settings.squeeze._maxPowerMag, 1e-4f) << "only now does the squeeze count";
}

// One gesture after the tutorial swipe. The start is chosen so that all the moves stay on the
// screen, which is why the upward case begins low and the downward ones begin high.
struct SwipeCase {
  const char* name;
  Vector2 from;
  Vector2 step;  // one move a frame
  int steps;
  float squeezed;  // the share of a burst shown on the pimple
};

class PimpleBusterSwipeTest : public PimpleBusterTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PimpleBusterSwipeTest, OnlyDraggingDownwardsSqueezesByTheWholeLengthOfEachMove) {
  const SwipeCase& c = GetParam();
  Start();
  PlayTo(Phase::Squeeze);
  const int first = FoundPimple();
  // Done first and lifted, because the tutorial swipe adds nothing to the squeeze. Without it the
  // gesture under test would be used up as the tutorial.
  Gesture({540.0f, 1500.0f}, {0.0f, -30.0f}, 17);  // the tutorial swipe: 510 px
  ASSERT_FALSE(HandShown());
  Gesture(c.from, c.step, c.steps);
  EXPECT_NEAR(Squeezed(first), c.squeezed, 1e-4f);
  EXPECT_NEAR(Object(Names::AcneTool).GetComponent<engine::Animator>()->GetFloat("MotionTime"), c.squeezed, 1e-4f)
      << "the tool shows the same squeeze";
}

// Down is 40 moves of 25 px, so 1000 px give half a burst and a full one takes 2000. DiagonalDown
// moves 15 across and 20 down, a length of 25, and also gives 0.5. Counting only the vertical part
// would give 800 px and 0.4. Sideways covers 800 px and gives nothing.
INSTANTIATE_TEST_SUITE_P(Gestures, PimpleBusterSwipeTest,
                         ::testing::Values(SwipeCase{"Down", {540.0f, 1400.0f}, {0.0f, -25.0f}, 40, 0.5f},
                                           SwipeCase{"Up", {540.0f, 600.0f}, {0.0f, 25.0f}, 40, 0.0f},
                                           SwipeCase{"Sideways", {140.0f, 900.0f}, {20.0f, 0.0f}, 40, 0.0f},
                                           // each move is 25 px long
                                           SwipeCase{"DiagonalDown", {200.0f, 1400.0f}, {15.0f, -20.0f}, 40, 0.5f}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(PimpleBusterTest, TheShownSqueezeStopsShortUntilTheBurstAndAReleaseStopsTheHaptic) {
  Start();
  PlayTo(Phase::Squeeze);
  const int first = FoundPimple();
  Gesture({540.0f, 1500.0f}, {0.0f, -30.0f}, 17);  // the tutorial swipe: 510 px

  // A release after squeezing stops the continuous haptic, each time.
  const int stops = Haptics().Count(engine::sdk::HapticCallKind::StopAll);
  // 50 moves of 28 px make 1400 px, or 0.7 of the 2000 a burst takes. The squeeze is kept over the
  // release, so the next gesture adds to it.
  Gesture({540.0f, 1700.0f}, {0.0f, -28.0f}, 50);  // 1400 px
  EXPECT_EQ(Haptics().Count(engine::sdk::HapticCallKind::StopAll), stops + 1);
  Gesture({540.0f, 1700.0f}, {0.0f, -28.0f}, 21);  // 1988 px in all
  EXPECT_EQ(Haptics().Count(engine::sdk::HapticCallKind::StopAll), stops + 2);
  // The sum is 1988 px, or 0.994, but a share of 0.99 or more is not shown before the burst. The
  // pimple stays at the last move below that, 1960 px or 0.98.
  EXPECT_NEAR(Squeezed(first), 1960.0f / settings.squeeze._maxPowerMag, 1e-4f) << "the last share below 0.99";
  EXPECT_EQ(Level()._currentAcneSqueezedCnt, 0);

  // Remembers how long the haptic record is, so that only what the burst itself plays is collected
  // below.
  const std::size_t haptics = Haptics().Count();
  // One move of 28 px takes the sum from 1988 to 2016 px, past the 2000. The count goes up at
  // once, while the shown squeeze still has to run up to 1.
  Gesture({540.0f, 1700.0f}, {0.0f, -28.0f}, 1);
  EXPECT_EQ(Level()._currentAcneSqueezedCnt, 1) << "2016 px bursts it";
  EXPECT_LT(Squeezed(first), 1.0f) << "the last part is a tween";
  Run(0.3);
  EXPECT_EQ(Squeezed(first), 1.0f);
  std::vector<HapticTypes> patterns;
  for (std::size_t i = haptics; i < Haptics().Calls().size(); ++i)
    if (Haptics().Calls()[i].kind == engine::sdk::HapticCallKind::Pattern)
      patterns.push_back(Haptics().Calls()[i].type);
  EXPECT_EQ(patterns, std::vector<HapticTypes>{HapticTypes::Success});

  // Searching again: a drag moves the tool.
  auto& tool = Object(Names::AcneTool);
  const engine::Vector3 before = tool.transform().position();
  // During a squeeze a drag feeds the pimple. That the same kind of drag now shifts the tool shows
  // that the level has gone back to searching. The wait afterwards lets the tool catch up with the
  // finger.
  Gesture({540.0f, 800.0f}, {10.0f, 0.0f}, 10);
  Run(0.3);
  EXPECT_GT(tool.transform().position().x - before.x, 0.1f);
}

// ---- the cream stage ----

TEST_F(PimpleBusterTest, AHintLeftHalfDoneGoesOnWhereItStoppedAtTheNextContact) {
  Start();
  PlayTo(Phase::Cream);
  auto& nozzle = Object(Names::TubeNozzle);
  auto& hint = Hint(0);
  Game::TubeBehaviour& tube = Tube();
  // The weight of blend shape 0 shows how far the tube has been squeezed out, so it should grow
  // during contact and stand still without it.
  auto* mesh = tube._skinnedMeshRenderer.Get();

  PlayerFinger finger;
  finger.Press(world, PlayerFinger::ClearSpot(world));
  Frame();
  // Stops steering at the first contact, so the time taken just below is close to the true start
  // of the creaming.
  Steer(finger, nozzle, *OnScreen(Pimple(0)), [&] { return tube.Creaming(); });
  ASSERT_TRUE(tube.Creaming());
  EXPECT_TRUE(HintShown(0)) << "the first touch pops the hint in";
  const double contactAt = Now();
  Run(0.5);
  EXPECT_GE(LightImpacts(), 1) << "a light haptic every 0.3 s of contact";

  // Away from it: the hint, the tube and the haptic all pause.
  for (int i = 0; i < 300 && tube.Creaming(); ++i) {
    finger.MoveBy(world, {0.0f, -20.0f});
    Frame();
  }
  ASSERT_FALSE(tube.Creaming());
  // From the first contact to the frame in which it was lost, including the frames spent moving
  // away, as the tube was still creaming during those.
  const double contact = Now() - contactAt;
  const float left = hint.GetFloat();
  // The hint's value counts down from 1 to 0 as it is covered. Contact for half of _fillTime, for
  // example, would leave 0.5. The tolerance takes in the frames at which contact begins and ends.
  EXPECT_NEAR(left, 1.0f - static_cast<float>(contact) / settings.hint._fillTime, 0.03f);
  EXPECT_NEAR(hint._cream->color.a, 1.0f - left, 1e-5f) << "the cream shows what is covered";
  const float squeezed = mesh->GetBlendShapeWeight(0);
  EXPECT_GT(squeezed, 0.0f);
  EXPECT_FALSE(tube._cream->activeSelf());
  const int ticks = LightImpacts();
  Run(1.0);
  // Compared exactly and not within a tolerance: a second without contact must not change the
  // value by even one frame's worth.
  EXPECT_EQ(hint.GetFloat(), left);
  EXPECT_EQ(mesh->GetBlendShapeWeight(0), squeezed);
  EXPECT_EQ(LightImpacts(), ticks);

  // Back on: it goes on from there, for the fill time less the share still to cover.
  Steer(finger, nozzle, *OnScreen(Pimple(0)), [&] { return tube.Creaming(); });
  ASSERT_TRUE(tube.Creaming());
  const double again = Now();
  bool done = false;
  // Added only after the pause, and raised when the hint has been covered completely, not when it
  // is first touched.
  hint.OnHintFound.Add([&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }, 3));
  EXPECT_NEAR(Now() - again, settings.hint._fillTime - left, 0.05);
  // With its collider off, a finished hint cannot be touched again while it shrinks away.
  EXPECT_FALSE(hint._collider->enabled());
  EXPECT_FALSE(tube.Creaming()) << "a done hint stops the tube";
  EXPECT_GT(mesh->GetBlendShapeWeight(0), squeezed);
  Run(0.3);
  EXPECT_FALSE(HintShown(0)) << "and shrinks away";
}

TEST_F(PimpleBusterTest, TheTubeOverTwoHintsRunsOneHapticLoopThatEndsWhenItLeavesBoth) {
  // The pimples are 0.2 apart and the hints reach much further than that, so the tube can touch
  // the second without leaving the first. These values have to be set before Start, as the scene
  // is built from them.
  settings.levels[0].pimples = {{-0.1f, 0.2f}, {0.1f, 0.2f}};
  // Hints that reach far once shown and take long to cover: the tube can rest on both.
  settings.hintRadius = 1.0f;
  settings.hint._fillTime = 4.0f;
  Start();
  PlayTo(Phase::Cream);
  auto& nozzle = Object(Names::TubeNozzle);
  Game::TubeBehaviour& tube = Tube();
  auto* mesh = tube._skinnedMeshRenderer.Get();

  PlayerFinger finger;
  finger.Press(world, PlayerFinger::ClearSpot(world));
  Frame();
  Steer(finger, nozzle, *OnScreen(Pimple(0)), [&] { return tube.Creaming(); });
  ASSERT_TRUE(tube.Creaming());
  Run(0.2);
  // Slowly on to the second hint (the tube lags the finger), still inside the first one's reach.
  Steer(finger, nozzle, *OnScreen(Pimple(1)), [&] { return HintShown(1); }, {0.3f, 3.0f, 4.0f});
  // Gives the second hint time to grow to its full reach before the contacts are counted.
  Run(0.3);
  ASSERT_TRUE(HintShown(1));
  ASSERT_EQ(tube.Contacts(), 2);
  ASSERT_LT(Hint(0).GetFloat(), 1.0f);
  // Both bounds matter: below 1 the first hint has begun, and above 0 it is unfinished. A finished
  // hint would no longer be a contact, and the case of two at once would not be tested.
  ASSERT_GT(Hint(0).GetFloat(), 0.0f) << "neither is done yet";
  Run(0.4);

  for (int i = 0; i < 300 && tube.Contacts() > 0; ++i) {
    finger.MoveBy(world, {0.0f, -20.0f});
    Frame();
  }
  // The tube counts its contacts, and the creaming may stop only when the last one has gone.
  // Leaving the first of two hints is not enough.
  ASSERT_EQ(tube.Contacts(), 0);
  EXPECT_FALSE(tube.Creaming());
  EXPECT_FALSE(tube._cream->activeSelf());
  const int ticks = LightImpacts();
  const float squeezed = mesh->GetBlendShapeWeight(0);
  // At one light haptic every 0.3 s, a loop left over from either hint would tick several times in
  // 1.5 s and change the count.
  Run(1.5);
  EXPECT_EQ(LightImpacts(), ticks) << "no haptic loop is left running";
  EXPECT_EQ(mesh->GetBlendShapeWeight(0), squeezed) << "nor a fill";
  EXPECT_TRUE(closingTimes.empty());

  // Both go on and finish as usual.
  for (int i = 0; i < 2; ++i) {
    Steer(finger, nozzle, *OnScreen(Pimple(i)), [&] { return Hint(i).GetFloat() <= 0.0f; }, {0.3f, 3.0f, 4.0f});
    // Steering ends once the tube has arrived, which can be long before a hint of 4 s is covered.
    // The rest of the time is spent resting on it, with the finger still down.
    ASSERT_TRUE(RunUntil([&] { return Hint(i).GetFloat() <= 0.0f; }, 6)) << i;
  }
  finger.Lift(world);
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

// ---- the looks and the set-up guards ----

struct LookCase {
  const char* name;
  int selected;  // the rewarded item chosen, -1 for none
  bool rewardedShown;
};

class PimpleBusterLookTest : public PimpleBusterTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PimpleBusterLookTest, OnlyTheChosenLookIsShown) {
  using MiniGameSystem::GameData::ItemStatus;
  using MiniGameSystem::Managers::GameDataManager;
  // For -1 nothing is stored, so the case shows what a player sees who has not chosen anything
  // yet.
  if (GetParam().selected >= 0) {
    // There are two items, 0 and 1, so 1 minus the chosen one is the other. It is set to unlocked
    // so that a single item is selected.
    GameDataManager::SetRewardedItemData(MiniGameTypes::PimpleBuster, 1 - GetParam().selected, ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(MiniGameTypes::PimpleBuster, GetParam().selected, ItemStatus::Selected);
  }
  Start();
  Frame();
  EXPECT_EQ(PlayerFinger::FindUnder(*root, Names::RewardedGloves)->activeSelf(), GetParam().rewardedShown);
  EXPECT_EQ(PlayerFinger::FindUnder(*root, Names::Gloves)->activeSelf(), !GetParam().rewardedShown);
}

INSTANTIATE_TEST_SUITE_P(Looks, PimpleBusterLookTest,
                         ::testing::Values(LookCase{"NoneChosen", -1, false}, LookCase{"NormalChosen", 0, false},
                                           LookCase{"RewardedChosen", 1, true}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(PimpleBusterTest, ASceneWithoutLevelSetUpsLogsAndStartsNothing) {
  settings.levels.clear();
  Start();
  Run(5.0);
  EXPECT_TRUE(log.Contains("the scene has no level set-ups"));
  // The manager is asked directly, because the Level helper expects a level and would fail here.
  EXPECT_EQ(manager->CurrentLevel(), nullptr);
  EXPECT_TRUE(closingTimes.empty());
}

TEST_F(PimpleBusterTest, ALevelWithoutPimplesIsLoggedAndItsToolStillComesIn) {
  settings.levels[0].pimples.clear();
  Start();
  Run(5.0);
  EXPECT_TRUE(log.Contains("Level_Da: the level has no pimples"));
  // The tool coming in shows that the level did start. With no pimple to squeeze and no hint to
  // cover, nothing leads on to a win, so the game stays open.
  EXPECT_TRUE(Object(Names::AcneTool).activeSelf());
  EXPECT_TRUE(closingTimes.empty());
}

// ---- the scripted player ----

struct Variant {
  const char* name;
  int index;
  const char* shown;             // the set-up that plays
  std::vector<Vector2> pimples;  // none: the set-up's own
};

class PimpleBusterVariantTest : public PimpleBusterTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(PimpleBusterVariantTest, TheScriptedPlayerWinsItsSetUpWithOneStageAndTheOutros) {
  const Variant& v = GetParam();
  // Replaces the pimples of the first set-up whatever the index is, so a case that brings its own
  // pimples has to play index 0.
  if (!v.pimples.empty()) settings.levels[0].pimples = v.pimples;
  Start(v.index);
  EXPECT_EQ(manager->CurrentLevel()->gameObject().name(), v.shown);
  double lastHintAt = -1;
  // The listeners are added after Start, when the level exists, and before the player acts, so no
  // event is missed.
  Level()._acneManager->OnAcneCompleted.Add([&] { lastHintAt = Now(); });
  bool handShown = false;
  Level().OnFirstAcneFound.Add([&] { handShown = true; });
  int stages = 0;
  Level().OnStageComplete.Add([&] { ++stages; });
  int stagesAtClose = -1;
  // Takes the number of stages at the moment of closing. A stage reported later would not be seen,
  // and -1 would show that the game did not close at all.
  manager->ClosingMiniGameSequenceStarted.Add([&](bool) { stagesAtClose = stages; });

  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 90)) << "phase " << static_cast<int>(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp()) << "phase " << static_cast<int>(player.CurrentPhase());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 15));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_TRUE(handShown);
  EXPECT_EQ(stagesAtClose, 1) << "the squeeze stage is the one stage";
  EXPECT_EQ(scored, (std::vector<int>{settings.endGameScore}));
  const auto& s = settings.level;
  const auto& m = settings.manager;
  ASSERT_EQ(closingTimes.size(), 1u);
  // Two waits follow each other after the last hint: the level's _delayTime and then the manager's
  // _endDelayTime. The manager's wait is used a second time between the closing and the delayed
  // finish, checked on the next line with one frame of leeway.
  EXPECT_NEAR(closingTimes[0] - lastHintAt, s._delayTime + m._endDelayTime, 0.05);
  EXPECT_GE(delayedTimes[0] - closingTimes[0], m._endDelayTime - FrameTime - 1e-4);
  // Each pair names an object and the animator state it has to have played by the end, so all
  // three outros are checked and a failure prints the state that was missing.
  for (auto [object, state] : {std::pair{Names::Doctor, Game::PimpleBusterMiniGameManager::DoctorOutro},
                               std::pair{Names::Patient, Game::PimpleBusterMiniGameManager::PatientOutro},
                               std::pair{Names::Environment, Game::PimpleBusterMiniGameManager::EnvironmentOutro}})
    EXPECT_TRUE(PlayerFinger::FindUnder(*root, object)->GetComponent<engine::Animator>()->WasPlayed(state)) << state;
}

// Index 3 lies just past Dc and is expected to start again at Da. The last two cases replace the
// pimples of the first set-up: a single one, and two that are only 0.12 apart.
INSTANTIATE_TEST_SUITE_P(
    SetUps, PimpleBusterVariantTest,
    ::testing::Values(Variant{"Da", 0, "Level_Da", {}}, Variant{"Db", 1, "Level_Db", {}},
                      Variant{"Dc", 2, "Level_Dc", {}}, Variant{"Index3IsDa", 3, "Level_Da", {}},
                      // the tutorial swipe starts the only squeeze, and its burst ends the stage
                      Variant{"OnePimple", 0, "Level_Da", {{0.0f, 0.2f}}},
                      // the tool lies on the second while it squeezes the first: found once searching again
                      Variant{"SideBySide", 0, "Level_Da", {{-0.06f, 0.2f}, {0.06f, 0.2f}}}),
    [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pimple_buster_test
