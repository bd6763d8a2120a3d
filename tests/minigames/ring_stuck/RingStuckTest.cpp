// RingStuck: the scripted player's win with its haptics through the switch or
// not, the cream watch's particles and haptic only while held on the finger,
// the ring's twist-and-pull lift (also for a ring turned to negative yaw), the
// grace after which pulling alone lifts, and the ring's removal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/PlayerFinger.h"
#include "app/autoplay/RingStuckPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/common/Angles.h"
#include "minigames/ring_stuck/CreamBehaviour.h"
#include "minigames/ring_stuck/CreamController.h"
#include "minigames/ring_stuck/RingController.h"
#include "minigames/ring_stuck/RingStuckMinigameManager.h"
#include "minigames/ring_stuck/RingStuckTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace ring_stuck_test {
namespace {

namespace RS = MiniGames::RingStuck_Minigame;
namespace Game = RS::RingStuckScripts;
namespace Names = RS::RingStuckNames;
using engine::Vector2;
using engine::sdk::HapticTypes;
using MiniGameSystem::GameData::MiniGameTypes;

class RingStuckTest : public clinic::testing::HostedGameFixture<Game::RingStuckMinigameManager> {
 protected:
  RS::RingStuckSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameTypes::RingStuck, RS::RingStuckTemplate(settings));
    Frame();
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::CreamController& Tube() { return Find<Game::CreamController>(); }
  Game::CreamBehaviour& Cream() { return Find<Game::CreamBehaviour>(); }
  Game::RingController& Ring() { return Find<Game::RingController>(); }
  engine::Transform& RingTransform() { return Object(Names::Ring).transform(); }
  float RingY() { return RingTransform().localPosition().y; }
  float Emission() {
    return Object("CreamParticles").GetComponent<engine::ParticleSystem>()->emission.rateOverTime.constantMax;
  }
  // A cream stage that ends with the tube's first touch: the ring stage is reached at once.
  void StartAtTheRing() {
    settings.cream._painterTreshold = 1.0f;
    Start();
    ASSERT_TRUE(
        RunUntil([&] { return Object(Names::Tutorial).GetComponent<engine::Animator>()->WasTriggerSet("Start"); }, 10));
  }
};

TEST_F(RingStuckTest, TheScriptedPlayerWinsBothPaidStagesAndOnlyTheSuccessHapticsPlayWithVibrationOff) {
  MiniGameSystem::Managers::GameDataManager::Instance()->OnVibrationButtonClicked();
  Start();
  clinic::autoplay::RingStuckPlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  const double ringOffAt = Now();
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, (std::vector<int>{80, 80}));
  // Straight to the haptics package: both stage ends and the finish; the drags' taps obey the switch.
  EXPECT_EQ(Haptics().Patterns(),
            (std::vector<HapticTypes>{HapticTypes::Success, HapticTypes::Success, HapticTypes::Success}));
  EXPECT_TRUE(Transients().empty());
  // The ring is seen gone a frame or two after it flies off; the game asks to close 2.6 s after.
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_NEAR(closingTimes[0] - ringOffAt, 2.6, 0.35);
  EXPECT_TRUE(Object(Names::Patient).GetComponent<engine::Animator>()->WasTriggerSet("Finish"));
  EXPECT_FLOAT_EQ(Object(Names::FingerSkin).GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(1), 0.0f)
      << "the swelling went down after the ring";
}

TEST_F(RingStuckTest, CreamFlowsWithATapOnlyWhileHeldWithTheTubeOnTheFinger) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return Tube().Following(); }, 5));
  const Vector2 at = ScreenCentre();
  Down(at);
  Run(0.2);
  EXPECT_TRUE(Cream().InTheArea());
  EXPECT_EQ(Emission(), 35.0f);
  EXPECT_FALSE(Transients().empty());

  // Off the finger's side, still held: nothing flows, nothing taps.
  Vector2 finger = at;
  for (int i = 0; i < 20; ++i) {
    finger.x += 30.0f;
    Move(finger);
    Frame();
  }
  Run(0.5);
  ASSERT_FALSE(Cream().InTheArea());
  const std::size_t taps = Transients().size();
  Run(0.5);
  EXPECT_EQ(Emission(), 0.0f);
  EXPECT_EQ(Transients().size(), taps);
  Up(finger);
  Frame();
  EXPECT_FALSE(Cream().Holding());
}

TEST_F(RingStuckTest, TheCreamStageEndsTwoSecondsAfterTheCountPassesItsThreshold) {
  settings.cream._painterTreshold = 1.0f;
  Start();
  const auto* counter = Object(Names::CreamSurface).GetComponent<engine::paint::ChangeCounter>();
  ASSERT_TRUE(RunUntil([&] { return counter->Count() > 1; }, 5));
  const double passedAt = Now();
  Frame();  // the watch reads the count recounted at the end of the last frame
  EXPECT_EQ(Object(Names::CreamSurface).GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0), 100.0f)
      << "the cream shape shows it all";
  ASSERT_TRUE(RunUntil([&] { return !scored.empty(); }, 5));
  EXPECT_NEAR(Now() - passedAt, 2.0, 0.05);
  EXPECT_FALSE(Tube().Following()) << "the tube lets go";
}

// One swipe of drags, a frame each: what it does to a ring at rest.
struct SwipeCase {
  std::string name;
  std::vector<Vector2> deltas;
  float startYaw;  // degrees
  float lift;      // expected rise of the ring
};

TEST_F(RingStuckTest, ASwipeLiftsTheRingOnlyWhenItBothTwistsAndPullsUp) {
  StartAtTheRing();
  const float step = settings.ring._stepSize;
  const std::vector<SwipeCase> cases{
      // Twist 0.8° and 6 px up: |0.8 - 6| × 0.1.
      {"twist right and up", {{-8.0f, 6.0f}}, 0.0f, std::fabs(0.8f - 6.0f) * step},
      // The same from a ring turned to -0.5°, which reads 359.5° unless read signed.
      {"twist back from a negative yaw", {{-5.0f, 6.0f}}, -0.5f, std::fabs(0.5f - 6.0f) * step},
      {"twist without pulling up enough", {{8.0f, 1.0f}}, 0.0f, 0.0f},
      {"pull up at the twist bound", {{8.0f, 6.0f}}, -1.0f, 0.0f},
      {"pull down", {{8.0f, -6.0f}}, 0.0f, 0.0f},
  };
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    RingTransform().SetEulerAngles({0.0f, c.startYaw, 0.0f});
    const float before = RingY();
    DragsFromCentre(c.deltas);
    EXPECT_NEAR(RingY() - before, c.lift, 1e-4f);
    EXPECT_GE(MiniGames::Common::SignedAngle(RingTransform().eulerAngles().y), settings.ring._rotationMin - 1e-3f);
    EXPECT_LE(MiniGames::Common::SignedAngle(RingTransform().eulerAngles().y), settings.ring._rotationMax + 1e-3f);
  }
}

TEST_F(RingStuckTest, AfterTheGraceAStuckRingLiftsWithUpwardDragsAlone) {
  StartAtTheRing();
  RingTransform().SetEulerAngles({0.0f, -1.0f, 0.0f});
  const float before = RingY();
  DragsFromCentre({{8.0f, 6.0f}});  // at the bound: no twist
  EXPECT_EQ(RingY(), before);
  Run(settings.ring._stuckGraceSeconds);
  DragsFromCentre({{8.0f, 6.0f}});
  EXPECT_NEAR(RingY() - before, 6.0f * settings.ring._stepSize, 1e-4f);
}

TEST_F(RingStuckTest, TheRingFliesOffAtTheTopAndLaterDragsDoNothing) {
  StartAtTheRing();
  std::vector<Vector2> swipe;
  for (int i = 0; i < 12; ++i) swipe.push_back({i % 2 == 0 ? -8.0f : 8.0f, 6.0f});
  DragsFromCentre(swipe);
  EXPECT_TRUE(Ring().Removed());
  EXPECT_EQ(scored, (std::vector<int>{80, 80}));
  const auto* over = Object("FingerOverRing").GetComponent<engine::SkinnedMeshRenderer>();
  EXPECT_FLOAT_EQ(over->GetBlendShapeWeight(0), 0.0f) << "the swelling over the ring follows it to the top";
  Run(2.0);
  EXPECT_FLOAT_EQ(RingTransform().localPosition().x, settings.ring._awayX);
  const engine::Vector3 gone = RingTransform().localPosition();
  DragsFromCentre({{-8.0f, 6.0f}, {8.0f, 6.0f}});
  EXPECT_EQ(RingTransform().localPosition(), gone);
}

}  // namespace
}  // namespace ring_stuck_test
