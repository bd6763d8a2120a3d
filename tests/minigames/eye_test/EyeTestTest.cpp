// EyeTest: the lens wheels under taps and swipes, the hammer knocking each
// piece out once, the new lenses held, let go and fitted, the set-up guards,
// and the scripted player's wins of every set-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/EyeTestPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/eye_test/EyeTestGlassController.h"
#include "minigames/eye_test/EyeTestHammerBehaviour.h"
#include "minigames/eye_test/EyeTestLevelManager.h"
#include "minigames/eye_test/EyeTestMinigameManager.h"
#include "minigames/eye_test/EyeTestPhoropterController.h"
#include "minigames/eye_test/EyeTestTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace eye_test_test {
namespace {

namespace ET = MiniGames::EyeTest_Minigame;
namespace Game = ET::EyeTestScripts;
namespace Names = ET::EyeTestNames;
using clinic::autoplay::PlayerFinger;
using Player = clinic::autoplay::EyeTestPlayer;
using Phase = Player::Phase;
using engine::sdk::HapticCallKind;
using engine::sdk::HapticTypes;

class EyeTestTest : public clinic::testing::HostedGameFixture<Game::EyeTestMinigameManager> {
 protected:
  ET::EyeTestSettings settings;

  void Start(int variant = 0) {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::EyeTest, ET::EyeTestTemplate(settings), variant);
  }
  Game::EyeTestLevelManager& Level() {
    Game::EyeTestLevelManager* level = manager->CurrentLevel();
    EXPECT_NE(level, nullptr);
    return *level;
  }
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* object = PlayerFinger::FindUnder(Level().gameObject(), name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  engine::Vector2 OnScreen(std::string_view name) {
    auto at = PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &Object(name));
    EXPECT_TRUE(at.has_value()) << name << " is not on screen";
    return at.value_or(engine::Vector2{0, 0});
  }
  Game::EyeTestPhoropterController& Phoropter() { return *Level()._phoropterController; }
  float WheelAngle(std::string_view shaft) { return Object(shaft).transform().eulerAngles().z; }
  float Glow(std::string_view glow) { return Object(glow).GetComponent<engine::SpriteRenderer>()->color.a; }
  Game::EyeTestHammerBehaviour& Hammer() { return *Level()._hammerController->HammerBehaviour(); }
  Game::EyeTestGlassController& Lens(std::string_view name) {
    return *Object(name).GetComponent<Game::EyeTestGlassController>();
  }

  // The phoropter is in and its wheels glow.
  void WaitForWheels() {
    ASSERT_TRUE(RunUntil([&] { return Glow(std::string(Names::LeftShaft) + "RedGlow") >= 1.0f; }, 5));
  }
  // A finger on the touch area beside the phoropter, moved up by each offset in turn (one per frame).
  void Gesture(const std::vector<float>& upOffsets) {
    const engine::Vector2 at = PlayerFinger::ClearSpot(world);
    Down(at);
    TrackedFrame();
    for (float y : upOffsets) {
      Move(at + engine::Vector2{0.0f, y});
      TrackedFrame();
    }
    Up(at + engine::Vector2{0.0f, upOffsets.empty() ? 0.0f : upOffsets.back()});
    TrackedFrame();
  }
  // A frame, adding up how far each wheel turned in it (signed, so whole turns count).
  void TrackedFrame() {
    const float left = WheelAngle(Names::LeftShaft);
    const float right = WheelAngle(Names::RightShaft);
    Frame();
    leftTurn += engine::DeltaAngle(left, WheelAngle(Names::LeftShaft));
    rightTurn += engine::DeltaAngle(right, WheelAngle(Names::RightShaft));
  }
  void RunTracked(double seconds) {
    clinic::testing::RunFor(
        world, [&] { TrackedFrame(); }, seconds);
  }
  float leftTurn = 0.0f;
  float rightTurn = 0.0f;
  // Steers `tool` (seen on screen) onto `goal` with a finger that is down, until it is there or `done`.
  void Steer(
      PlayerFinger& finger, std::string_view tool, engine::Vector2 goal,
      const std::function<bool()>& done = [] { return false; }) {
    for (int i = 0; i < 300 && !done(); ++i) {
      auto at = PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &Object(tool));
      if (!at || finger.Steer(world, *at, goal, {0.2f, 20.0f, 4.0f})) break;
      Frame();
    }
    Run(0.1);
  }
  // The scripted player up to a phase, then the finger is ours.
  void PlayTo(Phase phase) {
    Player player;
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == phase; }, 40, &player))
        << "phase " << static_cast<int>(player.CurrentPhase());
    Frame();
  }
  std::vector<HapticTypes> PatternsSince(std::size_t from) {
    std::vector<HapticTypes> types;
    const auto& calls = Haptics().Calls();
    for (std::size_t i = from; i < calls.size(); ++i)
      if (calls[i].kind == HapticCallKind::Pattern) types.push_back(calls[i].type);
    return types;
  }
};

// ---- the lens wheels ----

struct WheelCase {
  const char* name;
  std::vector<float> upOffsets;  // the finger's path, one move a frame; none is a tap
  float left;                    // the wheels' whole turn, in degrees
  float right;
};

class EyeTestWheelTest : public EyeTestTest, public ::testing::WithParamInterface<WheelCase> {};

std::vector<float> SlowSwipe(float to) {
  std::vector<float> path;
  for (float y = 10.0f; y <= to; y += 10.0f) path.push_back(y);
  return path;
}

TEST_P(EyeTestWheelTest, TapsAndSwipesTurnTheWheelsInWholeStepsTheOppositeWays) {
  const WheelCase& c = GetParam();
  Start();
  WaitForWheels();
  Gesture(c.upOffsets);
  RunTracked(1.2);
  EXPECT_NEAR(leftTurn, c.left, 0.05f);
  EXPECT_NEAR(rightTurn, c.right, 0.05f);
}

// A threshold of 100 px: up turns the left wheel +120 a step and the right -120; a tap is a step down.
INSTANTIATE_TEST_SUITE_P(
    Gestures, EyeTestWheelTest,
    ::testing::Values(WheelCase{"Tap", {}, -120.0f, 120.0f}, WheelCase{"ShortDragIsATap", {60.0f}, -120.0f, 120.0f},
                      WheelCase{"SwipeUpOneStep", {130.0f}, 120.0f, -120.0f},
                      WheelCase{"SwipeDownOneStep", {-130.0f}, -120.0f, 120.0f},
                      WheelCase{"FastSwipeOfTwoAndAHalfSteps", {250.0f}, 240.0f, -240.0f},
                      // a step at each 100 px, counted from where the last was taken
                      WheelCase{"SlowSwipeOfTwoAndAHalfSteps", SlowSwipe(250.0f), 240.0f, -240.0f}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST_F(EyeTestTest, ANewStepDuringATurnAddsToWhatIsLeftOfIt) {
  settings.levels[0].left = {0, 2};
  Start();
  WaitForWheels();
  Gesture({});
  RunTracked(0.3);
  const float midway = Phoropter()._leftShaft.RemainingAngle();
  ASSERT_LT(midway, 0.0f);
  ASSERT_GT(midway, -120.0f) << "part of the first step is done";
  Gesture({});
  EXPECT_NEAR(Phoropter()._leftShaft.RemainingAngle(), midway - 120.0f, 15.0f);
  RunTracked(2.0);
  EXPECT_NEAR(leftTurn, -240.0f, 0.05f) << "two whole steps";
  EXPECT_TRUE(Phoropter()._leftShaft.IsLocked()) << "two taps bring lens 2 in front";
}

TEST_F(EyeTestTest, OnlyTheLeftWheelOnItsLensEndsTheStageTheRightOneOnlyLocks) {
  Start(1);  // the right wheel starts on its lens, the left is two taps from its own
  WaitForWheels();
  Run(0.8);
  auto& phoropter = Phoropter();
  EXPECT_TRUE(phoropter._rightShaft.IsLocked());
  EXPECT_GE(Glow(std::string(Names::RightShaft) + "GreenGlow"), 1.0f);
  const float right = WheelAngle(Names::RightShaft);

  const std::size_t haptics = Haptics().Count();
  Gesture({});
  Run(1.5);
  EXPECT_EQ(PatternsSince(haptics), std::vector<HapticTypes>{HapticTypes::LightImpact}) << "as the step begins";
  EXPECT_EQ(Haptics().Calls().back().kind, HapticCallKind::Vibrate) << "a plain one as it ends";
  EXPECT_NEAR(WheelAngle(Names::RightShaft), right, 0.01f) << "a locked wheel no longer turns";
  EXPECT_GE(Glow(std::string(Names::LeftShaft) + "RedGlow"), 1.0f);
  Run(1.0);
  EXPECT_TRUE(scored.empty()) << "the lenses stage goes on";

  Gesture({});
  Run(1.0);  // the turn
  EXPECT_TRUE(scored.empty()) << "the green glow fades in, then 0.3 s";
  Run(0.8);
  EXPECT_EQ(scored, (std::vector<int>{50}));
  EXPECT_TRUE(phoropter._leftShaft.IsLocked());
}

TEST_F(EyeTestTest, ATurnWhileTheGreenGlowFadesInCancelsTheLock) {
  Start();  // one tap brings the left wheel's lens in front
  WaitForWheels();
  Gesture({});
  Run(1.1);
  ASSERT_GT(Glow(std::string(Names::LeftShaft) + "GreenGlow"), 0.0f);
  ASSERT_LT(Glow(std::string(Names::LeftShaft) + "GreenGlow"), 1.0f) << "still fading in";
  Gesture({});
  Run(2.5);
  EXPECT_FALSE(Phoropter()._leftShaft.IsLocked()) << "it turned away from the lens";
  EXPECT_TRUE(scored.empty());
}

TEST_F(EyeTestTest, ALeftWheelThatStartsOnItsLensEndsTheStageWithoutATurn) {
  settings.levels[0].left.startLens = settings.levels[0].left.correctLens;
  Start();
  ASSERT_TRUE(RunUntil([&] { return !scored.empty(); }, 5)) << "the lenses stage ends on its own";
  EXPECT_EQ(scored, (std::vector<int>{50}));
  EXPECT_TRUE(Phoropter()._leftShaft.IsLocked());
  EXPECT_GE(Glow(std::string(Names::LeftShaft) + "GreenGlow"), 1.0f);
}

// ---- the hammer ----

TEST_F(EyeTestTest, EachBrokenPieceCountsOnceEvenWhenTheHammerMeetsItAgain) {
  settings.levels[0].pieces = {{-0.2f, 0.0f}, {0.2f, 0.0f}};
  settings.pushTime = 60.0f;  // the piece is still in reach when the hammer comes back
  Start();
  PlayTo(Phase::WaitHammer);
  Run(2.0);  // the hammer is in, the camera on the glasses
  auto& hammer = Hammer();
  ASSERT_EQ(hammer.TotalBrokenGlass(), 2);
  bool cleaned = false;
  hammer.OnGlassCleaned.Add([&] { cleaned = true; });

  PlayerFinger finger;
  finger.Press(world, OnScreen(Names::HammerHead));
  Frame();
  Steer(finger, Names::HammerHead, OnScreen("Piece0"), [&] { return hammer.GlassCounter() > 0; });
  EXPECT_EQ(hammer.GlassCounter(), 1);
  for (int i = 0; i < 10; ++i) {
    finger.MoveBy(world, {0.0f, -20.0f});
    Frame();
  }
  Run(0.3);  // off the piece
  Steer(finger, Names::HammerHead, OnScreen("Piece0"));
  EXPECT_EQ(hammer.GlassCounter(), 1) << "the same piece again";
  EXPECT_FALSE(cleaned);
  EXPECT_EQ(scored, (std::vector<int>{50})) << "the hammer stage goes on";

  Steer(finger, Names::HammerHead, OnScreen("Piece1"), [&] { return cleaned; });
  EXPECT_EQ(hammer.GlassCounter(), 2);
  EXPECT_TRUE(cleaned);
  finger.Lift(world);
  Frame();
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
}

// ---- the new lenses ----

TEST_F(EyeTestTest, ALensIsHeldOnlyAfterAMomentAndFliesBackWhenLetGoAwayFromItsSlot) {
  Start();
  PlayTo(Phase::WaitLenses);
  Run(1.5);  // the case is in, the camera back
  auto& lens = Lens(Names::LeftLens);
  const engine::Vector3 start = lens.transform().localPosition();

  // A quick tap does not leave it in hand.
  Down(OnScreen(Names::LeftLens));
  Frame();
  Up(OnScreen(Names::LeftLens));
  Run(0.3);
  EXPECT_FALSE(lens.IsSelected());

  // Drags in the first 0.15 s do not move it.
  PlayerFinger finger;
  finger.Press(world, OnScreen(Names::LeftLens));
  Frame();
  for (int i = 0; i < 5; ++i) {
    finger.MoveBy(world, {0.0f, 20.0f});
    Frame();
  }
  EXPECT_NEAR(engine::Distance(lens.transform().localPosition(), start), 0.0f, 1e-4f);
  Run(0.2);
  ASSERT_TRUE(lens.IsSelected());
  for (int i = 0; i < 10; ++i) {
    finger.MoveBy(world, {0.0f, 20.0f});
    Frame();
  }
  Run(0.3);
  EXPECT_GT(lens.transform().localPosition().z - start.z, 0.1f) << "held, it follows";

  // Let go halfway: back in its place in the case within 0.15 s.
  finger.Lift(world);
  Run(0.16);
  EXPECT_NEAR(engine::Distance(lens.transform().localPosition(), start), 0.0f, 1e-4f);
  EXPECT_FALSE(lens.IsFitted());
}

TEST_F(EyeTestTest, EachFittedLensIsAStageAndTheLastOneWinsAfterASecond) {
  Start();
  PlayTo(Phase::WaitLenses);
  Run(1.5);
  for (std::string_view name : {Names::LeftLens, Names::RightLens}) {
    SCOPED_TRACE(name);
    const std::string slot = std::string(name) + std::string(Names::SlotSuffix);
    const std::size_t haptics = Haptics().Count();
    PlayerFinger finger;
    finger.Press(world, OnScreen(name));
    Run(0.25);
    Steer(finger, name, OnScreen(slot));
    finger.Lift(world);
    Run(0.3);
    auto& lens = Lens(name);
    EXPECT_TRUE(lens.IsFitted());
    EXPECT_EQ(lens.transform().parent(), &Object(slot).transform()) << "it stays in the frame";
    EXPECT_FALSE(lens._collider->enabled());
    EXPECT_EQ(Haptics().Patterns().back(), HapticTypes::Success);
    EXPECT_GT(Haptics().Count(), haptics);
  }
  EXPECT_EQ(Level().GlassCounter(), 2);
  ASSERT_EQ(closingTimes.size(), 1u);
  Run(0.5);
  // The frame has gone and the woman wears the repaired pair.
  EXPECT_FALSE(Object(Names::BrokenSunglasses).activeSelf());
  EXPECT_TRUE(Level()._sunglasses->activeSelf());
  for (const auto& cell : Level()._brokenCells) EXPECT_FALSE(cell->activeSelf());
  for (const auto& glass : Level()._cleanGlasses) EXPECT_TRUE(glass->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  EXPECT_GE(delayedTimes[0] - closingTimes[0], Game::EyeTestMinigameManager::FinishDelay - FrameTime - 1e-4);
}

// ---- set-up guards ----

TEST_F(EyeTestTest, ASceneWithoutLevelSetUpsLogsAndStartsNothing) {
  settings.levels.clear();
  Start();
  Run(3.0);
  EXPECT_TRUE(log.Contains("the scene has no level set-ups"));
  EXPECT_EQ(manager->CurrentLevel(), nullptr);
  EXPECT_TRUE(closingTimes.empty());
}

TEST_F(EyeTestTest, ANonPositiveSwipeThresholdTurnsNothingBySwipesButTapsStillTurn) {
  settings.phoropter._swipeThreshold = 0;
  Start();
  WaitForWheels();
  EXPECT_TRUE(log.Contains("swipe threshold 0 px"));
  Gesture({40.0f, 80.0f, 120.0f});
  RunTracked(1.2);
  EXPECT_NEAR(leftTurn, -120.0f, 0.05f) << "the drag counts as a tap";
}

TEST_F(EyeTestTest, AZeroStepAngleIsLoggedAndNeverDividedBy) {
  Start();
  Phoropter()._leftShaft._angle = 0.0f;  // before the phoropter is in
  WaitForWheels();
  EXPECT_TRUE(log.Contains("its step angle is 0"));
  const std::size_t haptics = Haptics().Count();
  Gesture({});
  Run(1.2);
  EXPECT_EQ(PatternsSince(haptics), std::vector<HapticTypes>{HapticTypes::LightImpact})
      << "only the right wheel's step haptic";
  EXPECT_GE(Haptics().Count(), haptics + 2);
}

// ---- the scripted player ----

struct Variant {
  int index;
  const char* shown;  // the set-up that plays
};

class EyeTestVariantTest : public EyeTestTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(EyeTestVariantTest, TheScriptedPlayerWinsItsSetUp) {
  Start(GetParam().index);
  EXPECT_EQ(manager->CurrentLevel()->gameObject().name(), GetParam().shown);
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60)) << "phase " << static_cast<int>(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp()) << "phase " << static_cast<int>(player.CurrentPhase());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, (std::vector<int>{50, 50, settings.endGameScore}));
}

INSTANTIATE_TEST_SUITE_P(SetUps, EyeTestVariantTest,
                         ::testing::Values(Variant{0, "Level_Ka"}, Variant{1, "Level_Kb"}, Variant{2, "Level_Kc"},
                                           Variant{3, "Level_Ka"}),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return "Index" + std::to_string(info.param.index);
                         });

}  // namespace
}  // namespace eye_test_test
