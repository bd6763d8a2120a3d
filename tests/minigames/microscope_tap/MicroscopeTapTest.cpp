// MicroscopeTap: bacteria made harmless by presses, the stages handing over
// to each other and to the boss, the boss's damage and healing, the win, and
// a stage with nothing infected in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/MicroscopeTapPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/microscope_tap/Bacterium.h"
#include "minigames/microscope_tap/BacteriumStageController.h"
#include "minigames/microscope_tap/BossBacterium.h"
#include "minigames/microscope_tap/MicroscopeTapMiniGameManager.h"
#include "minigames/microscope_tap/MicroscopeTapTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace microscope_tap_test {
namespace {

namespace MT = MiniGames::MicroscopeTap_Minigame;
namespace Game = MT::MicroscopeTapScripts;
namespace Names = MT::MicroscopeTapNames;
using engine::Vector2;
using engine::Vector3;
using HapticTypes = engine::sdk::HapticTypes;

// Hosts one game and finds stages, bacteria and the boss by their name prefixes and indices.
// Change the settings before Start(), since the stages and the boss are built from them. The boss
// tests use a single healthy bacterium as a short way in: its stage completes by itself, and after
// about half a second the boss is in play.
class MicroscopeTapTest : public clinic::testing::HostedGameFixture<Game::MicroscopeTapMiniGameManager> {
 protected:
  MT::MicroscopeTapSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::MicroscopeTap,
                             MT::MicroscopeTapTemplate(settings));
    Frame();  // the first stage opens with the scene's first frame
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  engine::GameObject& Stage(int index) { return Object(std::string(Names::StagePrefix) + std::to_string(index)); }
  engine::GameObject& BacteriumObject(int stage, int index) {
    return *clinic::autoplay::PlayerFinger::FindUnder(Stage(stage),
                                                      std::string(Names::BacteriumPrefix) + std::to_string(index));
  }
  Game::Bacterium& BacteriumAt(int stage, int index) {
    return *BacteriumObject(stage, index).GetComponent<Game::Bacterium>();
  }
  Game::BossBacterium& Boss() { return *Object(Names::Boss).GetComponent<Game::BossBacterium>(); }
  // Reads the state the body's animator is playing, not just whether the trigger was set, so it
  // turns true once the animation has really changed over.
  bool ShowsDestroy(engine::GameObject& object) {
    const auto* animator =
        clinic::autoplay::PlayerFinger::FindUnder(object, Names::Body)->GetComponent<engine::Animator>();
    return animator->GetCurrentAnimatorStateInfo(0).IsName("Destroy");
  }
  // A slide with one bacterium of the given kind, then the boss.
  void OneBacterium(Game::BacteriumSettings kind) {
    settings.stages = {MT::MicroscopeStage{{MT::MicroscopeBacterium{{0.0f, 0.0f, 0.0f}, kind}}}};
  }
  void TapAllInfected(int stage) {
    // The infection is asked for just before each tap, so bacteria that are healthy or already
    // harmless are passed over.
    for (const auto& weak : Stage(stage).GetComponent<Game::BacteriumStageController>()->stageBacteriums)
      if (weak->IsInfected()) TapOn(weak->gameObject());
  }
};

TEST_F(MicroscopeTapTest, TheScriptedPlayerClearsTheStagesAndKillsTheBossThenTheGameWinsASecondLater) {
  Start();
  clinic::autoplay::MicroscopeTapPlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 5));
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 1.0, 0.05);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore});
}

TEST_F(MicroscopeTapTest, APressMakesAnInfectedBacteriumHarmlessOnceAndLeavesAHealthyOneAlone) {
  Start();
  auto& infected = BacteriumAt(0, 0);
  TapOn(infected.gameObject());
  EXPECT_FALSE(infected.IsInfected());
  EXPECT_TRUE(ShowsDestroy(infected.gameObject()));
  EXPECT_EQ(PatternCount(HapticTypes::MediumImpact), 1);
  auto& stage = *Stage(0).GetComponent<Game::BacteriumStageController>();
  EXPECT_EQ(stage.HealthyBacteriumCount(), 2) << "one healthy from the start, one made harmless";

  // Within the lock a second haptic would be swallowed anyway, and the unchanged count below would
  // prove nothing about the press.
  Run(0.3);  // past the haptic lock
  TapOn(infected.gameObject());
  const int healthyIndex = static_cast<int>(settings.stages[0].bacteria.size()) - 1;
  // The test relies on the last bacterium of the first stage being healthy, so a change to the
  // default stages fails here with a clear cause.
  ASSERT_FALSE(settings.stages[0].bacteria.back().settings._isInfected);
  TapOn(BacteriumObject(0, healthyIndex));
  EXPECT_EQ(stage.HealthyBacteriumCount(), 2) << "neither press counts";
  EXPECT_EQ(PatternCount(HapticTypes::MediumImpact), 1);
  EXPECT_FALSE(ShowsDestroy(BacteriumObject(0, healthyIndex)));
}

TEST_F(MicroscopeTapTest, ALateBacteriumTakesAPressWhileItWaitsToPopIn) {
  // Beside one that keeps the stage open.
  settings.stages = {MT::MicroscopeStage{
      {{{0.0f, 0.0f, 0.0f}, {._isAdditional = true, .additionalSpawnDelay = 0.5f}}, {{1.0f, 1.0f, 0.0f}}}}};
  Start();
  engine::GameObject& late = BacteriumObject(0, 0);
  engine::GameObject& body = *clinic::autoplay::PlayerFinger::FindUnder(late, Names::Body);
  EXPECT_EQ(body.transform().localScale(), engine::kZero);
  TapOn(late);
  EXPECT_FALSE(late.GetComponent<Game::Bacterium>()->IsInfected()) << "nothing blocks it";
  // The delay of 0.5 s and the scaling of 0.5 s make 1.0 s, with a small margin on top.
  Run(1.05);
  EXPECT_TRUE(body.GetComponent<engine::Animator>()->enabled());
  EXPECT_NEAR(body.transform().localScale().x, 1.0f, 1e-4f) << "scaled in half a second after its delay";
  // The press came while the body was still at zero scale. Its burst has to wait for the animator,
  // which must not lose it.
  EXPECT_TRUE(ShowsDestroy(late))
      << "and then bursts" << body.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name
      << " t=" << body.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime
      << " trig=" << body.GetComponent<engine::Animator>()->GetBool("Destroy");
}

TEST_F(MicroscopeTapTest, HalfASecondAfterTheLastInfectedOneTheNextStageTakesTheSlideAndAfterTheLastTheBoss) {
  Start();
  TapAllInfected(0);
  // The checks at 0.45 s and 0.55 s enclose the half second between the last press and the change
  // of stage.
  Run(0.45);
  EXPECT_TRUE(Stage(0).activeSelf());
  Run(0.1);
  EXPECT_FALSE(Stage(0).activeSelf());
  ASSERT_TRUE(Stage(1).activeSelf());
  // The late bacteria belong to the total as soon as the stage opens, before they pop in.
  // Otherwise the stage could complete without them.
  EXPECT_EQ(Stage(1).GetComponent<Game::BacteriumStageController>()->TotalBacteriumCount(),
            static_cast<int>(settings.stages[1].bacteria.size()));

  Run(1.1);  // the late ones are in
  TapAllInfected(1);
  Run(0.55);
  EXPECT_FALSE(Stage(1).activeSelf());
  EXPECT_TRUE(Object(Names::Boss).activeSelf());
  EXPECT_TRUE(Object(Names::HealthBar).activeSelf());
  EXPECT_TRUE(Boss().enabled()) << "in play";
}

// A stage with nothing to tap would wait for ever; it completes by itself after the stage's delay.
struct NothingToTapCase {
  const char* what;
  std::vector<MT::MicroscopeBacterium> bacteria;
};

class NothingToTapTest : public MicroscopeTapTest, public ::testing::WithParamInterface<NothingToTapCase> {};

TEST_P(NothingToTapTest, TheStageCompletesByItself) {
  settings.stages = {MT::MicroscopeStage{GetParam().bacteria}};
  Start();
  // The warning must come once, not every frame while the stage waits.
  EXPECT_EQ(log.Count("has no infected bacterium"), 1);
  Run(0.45);
  EXPECT_FALSE(Object(Names::Boss).activeSelf());
  Run(0.1);
  EXPECT_TRUE(Object(Names::Boss).activeSelf()) << "the boss comes as after any stage";
}

// Every other setting keeps its default.
const Game::BacteriumSettings Healthy{._isInfected = false};
INSTANTIATE_TEST_SUITE_P(
    Stages, NothingToTapTest,
    ::testing::Values(NothingToTapCase{"every bacterium healthy",
                                       {{{-0.5f, 0.0f, 0.0f}, Healthy}, {{0.5f, 0.0f, 0.0f}, Healthy}}},
                      NothingToTapCase{"no bacterium at all", {}}),
    [](const ::testing::TestParamInfo<NothingToTapCase>& info) { return "Case" + std::to_string(info.index); });

// Taps on the boss's points from a starting health, without healing.
struct BossCase {
  const char* what;
  float health;
  int taps;
  bool killed;
  float healthAfter;
};

std::ostream& operator<<(std::ostream& out, const BossCase& c) { return out << c.what; }

class BossTapTest : public MicroscopeTapTest, public ::testing::WithParamInterface<BossCase> {};

// Reaches the boss through a healthy stage and taps its points in turn. Healing is off, so the
// remaining health can be compared exactly.
TEST_P(BossTapTest, EachTapDamagesTheBossUntilOneBelowFiveDestroysIt) {
  const BossCase& c = GetParam();
  OneBacterium(Healthy);
  settings.boss._health = c.health;
  settings.boss._healBossPerSec = 0.0f;
  Start();
  Run(0.55);
  ASSERT_TRUE(Boss().enabled());
  const auto& points = Boss()._bossHitPoints;
  // The index wraps around, because a case may have more taps than the boss has points.
  for (int i = 0; i < c.taps; ++i) TapOn(points[static_cast<std::size_t>(i) % points.size()]->gameObject());
  EXPECT_EQ(Boss().isKilled, c.killed);
  EXPECT_FLOAT_EQ(Boss()._health, c.healthAfter);
  const auto* fill = Object(Names::HealthBar).GetComponentInChildren<engine::Image>(true);
  // The bar shows health out of 100 and is clamped, so -5 gives an empty bar and 4 gives 0.04.
  EXPECT_FLOAT_EQ(fill->fillAmount(), engine::Clamp01(c.healthAfter / 100.0f));
}

// A tap takes 10 while health is at least 5. From 100 ten taps lead to 0, and the eleventh finds
// 0, below 5, and destroys the boss without taking more. At 5 the tap still counts as damage and
// leaves -5. At 4 the boss is destroyed and the 4 remains.
INSTANTIATE_TEST_SUITE_P(Taps, BossTapTest,
                         ::testing::Values(BossCase{"ten taps bring full health to 0", 100.0f, 10, false, 0.0f},
                                           BossCase{"the eleventh destroys it", 100.0f, 11, true, 0.0f},
                                           BossCase{"at 5 a tap still damages, to -5", 5.0f, 1, false, -5.0f},
                                           BossCase{"below 5 a tap destroys", 4.0f, 1, true, 4.0f},
                                           BossCase{"taps after the destruction change nothing", 4.0f, 5, true, 4.0f}),
                         [](const ::testing::TestParamInfo<BossCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(MicroscopeTapTest, TheDestroyedBossIsKilledOnceAndHalfASecondLaterTheGameFinishes) {
  OneBacterium(Healthy);
  // Below 5, so the first tap destroys the boss.
  settings.boss._health = 4.0f;
  Start();
  Run(0.55);
  auto* bossAnimator = Object(Names::BossBody).GetComponent<engine::Animator>();
  TapOn(Boss()._bossHitPoints[0]->gameObject());
  const double killedAt = Now();
  EXPECT_TRUE(bossAnimator->WasTriggerSet("Destroy"));
  EXPECT_EQ(PatternCount(HapticTypes::Success), 1);
  // The second tap falls inside the half second between the destruction and the finish, when a
  // repeated kill could still start a second finish.
  Run(0.3);
  TapOn(Boss()._bossHitPoints[1]->gameObject());
  EXPECT_EQ(bossAnimator->CountCalls(engine::AnimatorCallKind::SetTrigger, "Destroy"), 1);
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 2));
  EXPECT_NEAR(closingTimes[0] - killedAt, 0.5, 0.05);
  // Waits well past the first closing, so a second one would show up.
  Run(1.5);
  EXPECT_EQ(closingTimes.size(), 1u);
}

TEST_F(MicroscopeTapTest, TheBossHealsWhileInPlayAndStopsOnceAStepHasTakenItAboveFull) {
  OneBacterium(Healthy);
  settings.boss._health = 80.0f;
  settings.boss._healBossPerSec = 20.0f;
  Start();
  Run(0.55);
  TapOn(Boss()._bossHitPoints[0]->gameObject());  // 80 - 10 (and a little healing)
  EXPECT_LT(Boss()._health, 80.0f);
  // The tap leaves about 70, and at 20 a second the missing 30 take about 1.5 s, so 2 s are enough
  // to pass full health.
  Run(2.0);
  const float healed = Boss()._health;
  EXPECT_GT(healed, 100.0f);
  // Healing stops after the step that crosses 100, not at 100 itself, so the excess is at most one
  // frame's healing.
  EXPECT_LT(healed, 100.0f + 20.0f * FrameTime + 1e-3f);
  Run(1.0);
  // Health stays where that last step left it and is not cut back to 100, while the bar is clamped
  // to full.
  EXPECT_FLOAT_EQ(Boss()._health, healed);
  EXPECT_FLOAT_EQ(Object(Names::HealthBar).GetComponentInChildren<engine::Image>(true)->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace microscope_tap_test
