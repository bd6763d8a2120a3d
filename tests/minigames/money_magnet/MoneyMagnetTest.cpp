// MoneyMagnet started by the real host: the scripted player's win over the
// wall, a player who lets the coin hit the wall until the bar overflows, the
// magnet's drag against its bounds, the damage bar's threshold, what the coin
// counts as a hit or a win, and picking the coin up and dropping it by touch.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay/MoneyMagnetPlayer.h"
#include "minigames/money_magnet/MoneyMagnetChain.h"
#include "minigames/money_magnet/MoneyMagnetTemplate.h"
#include "minigames/money_magnet/MoneyMagnet_CoinController.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetCollision.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetController.h"
#include "minigames/money_magnet/MoneyMagnet_UIBar.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace MM = MiniGames::MoneyMagnet;
namespace Names = MM::MoneyMagnetNames;
using clinic::autoplay::MoneyMagnetPlayer;
using engine::Vector2;
using engine::Vector3;
using engine::sdk::HapticTypes;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Vector2 Thumb{540, 480};

class MoneyMagnetTest : public StageGameTest {
 protected:
  MM::MoneyMagnetSettings settings;
  std::vector<double> magnetFinishes;  // the magnet's FinishGame, since the start

  void StartGame() {
    Start(MiniGameTypes::MagnetCoin, MM::MoneyMagnetTemplate(settings));
    Magnet().FinishGame.Add([this](bool) { magnetFinishes.push_back(Now()); });
  }
  // Past the level's entrance: the magnet answers the finger.
  void StartPlaying() {
    StartGame();
    Run(MM::MoneyMagnet_Level::StartDelay + 0.05);
    ASSERT_TRUE(Magnet().IsMoving());
  }
  MM::MoneyMagnet_MagnetController& Magnet() { return Find<MM::MoneyMagnet_MagnetController>(); }
  MM::MoneyMagnet_CoinController& Coin() { return Find<MM::MoneyMagnet_CoinController>(); }
  MM::MoneyMagnet_UIBar& Bar() { return Find<MM::MoneyMagnet_UIBar>(); }
  engine::Animator& AnimatorOf(std::string_view name) { return *world.Find(name)->GetComponent<engine::Animator>(); }
  int HapticCount(HapticTypes type) {
    int n = 0;
    for (HapticTypes t : engine::sdk::Haptics::Current().Recorder().Patterns()) n += t == type ? 1 : 0;
    return n;
  }
  // Puts the coin there and keeps it there (its target with it).
  void PlaceCoin(Vector3 at) {
    Coin().transform().SetPosition(at);
    Coin().MoveMoney(at);
  }
};

TEST_F(MoneyMagnetTest, TheScriptedPlayerCarriesTheCoinOverTheWallIntoThePiggyBank) {
  StartGame();
  MoneyMagnetPlayer player;
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 5.0));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(Bar().FillValue(), 0.0f) << "carried clear of the wall";
  ASSERT_EQ(magnetFinishes.size(), 1u);
  // The exit animations play for 2 s, then the mini-game's own 0.5-s finish delay.
  ASSERT_EQ(finishTimes.size(), 1u);
  EXPECT_NEAR(finishTimes[0] - magnetFinishes[0], MM::MoneyMagnet_Level::ExitDelay, 0.02);
  EXPECT_NEAR(closingTimes[0] - finishTimes[0], 0.5, 0.02);
  for (std::string_view animated : {Names::Camera, Names::Man, Names::Scenery, Names::MagnetBody})
    EXPECT_TRUE(AnimatorOf(animated).WasTriggerSet("Exit")) << animated;
  EXPECT_EQ(HapticCount(HapticTypes::Success), 1);
  EXPECT_GE(HapticCount(HapticTypes::Selection), 1) << "the magnet switched on";
  EXPECT_TRUE(scored.empty()) << "no in-level money";
}

TEST_F(MoneyMagnetTest, KnockedIntoTheWallTheBarOverflowsOnceAndEverythingStops) {
  StartGame();
  MoneyMagnetPlayer player({.crashIntoWall = true});
  ASSERT_TRUE(PlayUntilDone(player));
  EXPECT_FALSE(player.GaveUp());
  MM::MoneyMagnet_UIBar& bar = Bar();
  EXPECT_TRUE(bar.BarFailed());
  EXPECT_GT(bar.FillValue(), MM::MoneyMagnet_UIBar::FailAbove);
  EXPECT_GE(HapticCount(HapticTypes::SoftImpact), 1) << "the hits";
  EXPECT_EQ(magnetFinishes.size(), 1u);
  // The picker plays the Success haptic on a loss as well; the host's second chance decides the rest.
  EXPECT_EQ(HapticCount(HapticTypes::Success), 1);
  EXPECT_TRUE(finishTimes.empty());
  EXPECT_FALSE(manager->IsFinished());

  // After the loss: the finger drags, nothing moves, the bar keeps its fill.
  const Vector3 magnetAt = Magnet().transform().position();
  const Vector3 coinAt = Coin().transform().position();
  const float fill = bar.FillValue();
  Down(Thumb);
  for (int i = 1; i <= 20; ++i) {
    Move(Thumb + Vector2{10.0f * static_cast<float>(i), 0});
    Frame();
  }
  Up(Thumb + Vector2{200, 0});
  Run(1.0);
  EXPECT_EQ(Magnet().transform().position(), magnetAt);
  EXPECT_EQ(Coin().transform().position(), coinAt);
  EXPECT_FALSE(Coin().MovingEnabled());
  EXPECT_EQ(bar.FillValue(), fill);
  EXPECT_EQ(magnetFinishes.size(), 1u);
}

struct DragCase {
  const char* name;
  float left, right, down, up;
  Vector2 delta;  // pixels
  Vector2 target;
  float xLerp, yLerp;
};

TEST(MoneyMagnetDragTest, ADragMovesTheTargetInsideTheBoundsWithTiltAndCameraHeightFromItsShare) {
  // Target starts at the origin; 0.01 units per pixel, 10 degrees of roll and a pivot height of 2 at the bounds.
  const DragCase cases[] = {
      {"inside", -2, 2, -1, 3, {100, 50}, {1, 0.5f}, 0.5f, -0.25f},
      {"past the bounds", -2, 2, -1, 3, {1000, 1000}, {2, 3}, 1, 1},
      {"below and left", -2, 2, -1, 3, {-1000, -1000}, {-2, -1}, -1, -1},
      // Bounds that meet leave the magnet in the middle with no tilt: no division by zero.
      {"bounds that meet", 0, 0, 1, 1, {300, 300}, {0, 1}, 0, 0},
  };
  for (const DragCase& c : cases) {
    engine::World world;
    auto& magnet = world.CreateObject("Magnet").AddComponent<MM::MoneyMagnet_MagnetController>();
    magnet._deltaToWorld = 0.01f;
    magnet._leftClamp = c.left;
    magnet._rightClamp = c.right;
    magnet._downClamp = c.down;
    magnet._upClamp = c.up;
    magnet._rotateClamp = 10;
    magnet._camUpClamp = 2;
    magnet._controlObject = &magnet.transform();
    magnet.InitController();
    magnet.Drag(c.delta);
    EXPECT_NEAR(magnet.TargetPos().x, c.target.x, 1e-5) << c.name;
    EXPECT_NEAR(magnet.TargetPos().y, c.target.y, 1e-5) << c.name;
    EXPECT_NEAR(magnet.XLerpValue(), c.xLerp, 1e-5) << c.name;
    EXPECT_NEAR(magnet.YLerpValue(), c.yLerp, 1e-5) << c.name;
    EXPECT_NEAR(magnet.TargetRot().z, 10 * c.xLerp, 1e-4) << c.name;
    EXPECT_NEAR(magnet.TargetCamPos().y, 2 * c.yLerp, 1e-4) << c.name;
  }
}

TEST(MoneyMagnetBarTest, OnlyAHitPast098FailsTheBarOnceAndAFailedBarStopsRecovering) {
  engine::World world;
  auto& bar = world.CreateObject("Bar").AddComponent<MM::MoneyMagnet_UIBar>();
  auto& fill = world.CreateObject("Fill").AddComponent<engine::SpriteRenderer>();
  bar._fillImage = &fill;
  bar._increaseStepSize = 0.98f;
  bar._dropStepSize = 0.1f;
  std::vector<bool> raised;
  bar.FinishAction.Add([&](bool success) { raised.push_back(success); });

  bar.Tap();
  EXPECT_FLOAT_EQ(bar.FillValue(), 0.98f);
  EXPECT_FLOAT_EQ(fill.material().GetFloat("_Fill"), 0.98f);
  EXPECT_TRUE(raised.empty()) << "exactly 0.98 holds";
  world.StepSeconds(1.0, 1.0f / 60.0f);
  EXPECT_NEAR(bar.FillValue(), 0.88f, 1e-4) << "recovers by the second";
  world.StepSeconds(20.0, 1.0f / 60.0f);
  EXPECT_EQ(bar.FillValue(), 0.0f) << "never below empty";

  bar.Tap();
  bar.Tap();
  EXPECT_EQ(raised, std::vector<bool>{false});
  bar.Tap();
  EXPECT_EQ(raised, std::vector<bool>{false}) << "fails once";
  const float failedAt = bar.FillValue();
  world.StepSeconds(1.0, 1.0f / 60.0f);
  EXPECT_EQ(bar.FillValue(), failedAt);
}

struct ContactCase {
  const char* name;
  bool held;
  bool intoGoal;  // else into the wall
  int damage;     // steps of damage
  bool hit;       // the coin's "Hit"
  bool finished;
};

void PrintTo(const ContactCase& c, std::ostream* out) { *out << c.name; }

class MoneyMagnetContactTest : public MoneyMagnetTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(MoneyMagnetContactTest, OnlyAHeldCoinTakesDamageFromTheWallAndTheGoalWinsEvenWithTheBarNearlyFull) {
  const ContactCase& c = GetParam();
  settings.bar._dropStepSize = 0;
  StartPlaying();
  MM::MoneyMagnet_CoinController& coin = Coin();
  engine::Animator& coinAnimator = AnimatorOf(Names::Coin);
  std::vector<bool> finished;
  coin.Finished.Add([&](bool success) { finished.push_back(success); });
  if (c.intoGoal) Bar().SetFillValue(0.9f);
  coin.HoldCoin(c.held);
  const float fillBefore = Bar().FillValue();
  // Pressed a little into the near side of what it is carried into.
  const float reach = settings.coinRadius - 0.1f;
  const Vector3 into = c.intoGoal ? settings.goalPosition + Vector3{0, settings.goalSize.y / 2 + reach, 0}
                                  : settings.wallPosition - Vector3{settings.wallSize.x / 2 + reach, 0, 0};
  PlaceCoin(into);
  Run(0.2);
  EXPECT_NEAR(Bar().FillValue() - fillBefore, static_cast<float>(c.damage) * settings.bar._increaseStepSize, 1e-5);
  EXPECT_EQ(coinAnimator.WasTriggerSet("Hit"), c.hit);
  EXPECT_EQ(finished, c.finished ? std::vector<bool>{true} : std::vector<bool>{});
  if (c.hit) {
    PlaceCoin(into - Vector3{1, 0, 0});
    Run(0.2);
    EXPECT_TRUE(coinAnimator.GetCurrentAnimatorStateInfo(0).IsName("Hold")) << "holding again once clear";
  }
  if (c.finished) {
    // An overflow after the win changes nothing.
    Bar().Tap();
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(magnetFinishes.size(), 1u);
    EXPECT_FALSE(Magnet().IsMoving());
  }
}

INSTANTIATE_TEST_SUITE_P(Contacts, MoneyMagnetContactTest,
                         ::testing::Values(ContactCase{"LooseIntoTheWall", false, false, 0, false, false},
                                           ContactCase{"HeldIntoTheWall", true, false, 1, true, false},
                                           ContactCase{"LooseIntoTheGoal", false, true, 0, false, true},
                                           ContactCase{"HeldIntoTheGoal", true, true, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyMagnetTest, TheFingerPicksTheCoinUpInTheFieldDropsItWhereItIsAndPicksItUpAgain) {
  StartPlaying();
  MM::MoneyMagnet_CoinController& coin = Coin();
  auto& field = *world.Find(Names::MagnetField)->GetComponent<engine::BoxCollider>();
  EXPECT_FALSE(field.enabled()) << "off until a finger is down";
  Down(Thumb);
  Frame();
  EXPECT_TRUE(field.enabled());
  Run(0.2);
  EXPECT_FALSE(coin.coinHold) << "the field is far from the coin";

  // Drag the magnet's tip onto the coin: the magnet moves by the drag's pixels times its factor.
  const Vector3 tip = settings.magnetPosition + settings.tipOffset;
  const Vector2 pixels =
      Vector2{settings.coinPosition.x - tip.x, settings.coinPosition.y - tip.y} / settings.magnet._deltaToWorld;
  Vector2 at = Thumb;
  for (int i = 1; i <= 30; ++i) {
    at = Thumb + pixels * (static_cast<float>(i) / 30.0f);
    Move(at);
    Frame();
  }
  ASSERT_TRUE(RunUntil([&] { return coin.coinHold; }, 2.0));
  EXPECT_TRUE(Magnet().CoinHold());
  ASSERT_TRUE(RunUntil(
      [&] {
        return glm::length(coin.transform().position() - world.Find(Names::MagnetTip)->transform().position()) < 0.02f;
      },
      2.0))
      << "the coin hangs at the tip";

  Up(at);
  Frame();
  EXPECT_FALSE(coin.coinHold);
  EXPECT_FALSE(Magnet().CoinHold());
  EXPECT_FALSE(field.enabled());
  const Vector3 droppedAt = coin.transform().position();
  Run(0.5);
  EXPECT_LT(glm::length(coin.transform().position() - droppedAt), 0.02f) << "dropped where it is";

  // Pressed again over it: the field comes on around the coin, which enters it and is held again.
  Down(at);
  ASSERT_TRUE(RunUntil([&] { return coin.coinHold; }, 0.5));
  EXPECT_TRUE(Magnet().CoinHold());
}

}  // namespace
}  // namespace stage_test
