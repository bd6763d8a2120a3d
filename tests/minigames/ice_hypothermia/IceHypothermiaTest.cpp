// IceHypothermia: the torch brought in by the intro's event and lit by a touch,
// the flame melting the ice spots only while it moves, the freed body parts and
// the wake-up, the finish with the camera's closing move, the manager's leaving
// (its own tweens only), and the scripted player's wins in the real level flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/IceHypothermiaPlayer.h"
#include "core/feedback/VibrationManager.h"
#include "minigames/ice_hypothermia/DetectionPoint.h"
#include "minigames/ice_hypothermia/FireTorchBehaviour.h"
#include "minigames/ice_hypothermia/FireTorchController.h"
#include "minigames/ice_hypothermia/HypothermiaPatient.h"
#include "minigames/ice_hypothermia/IceHypothermiaMinigameManager.h"
#include "minigames/ice_hypothermia/IceHypothermiaTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"
#include "tests/minigames/common/HostedGameFixture.h"
#include "tests/minigames/common/LevelFlowFixture.h"

namespace ice_hypothermia_test {
namespace {

namespace IH = MiniGames::IceHypothermia_Minigame;
namespace Game = IH::IceHypothermiaScripts;
namespace Names = IH::IceHypothermiaNames;
using MiniGameSystem::Managers::VibrationManager;
using Player = clinic::autoplay::IceHypothermiaPlayer;
using engine::Vector2;
using engine::Vector3;

// Hosts one game built from the settings member and reaches into its objects by name, so a test
// can drive it by touches or by the scripted player and then read the components directly. Change
// the settings before Start(), which builds the template from them. The lookups dereference what
// they find, so the name must exist under the root and carry the component asked for.
class IceHypothermiaTest : public clinic::testing::HostedGameFixture<Game::IceHypothermiaMinigameManager> {
 protected:
  IH::IceHypothermiaSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::IceHypotermia,
                             IH::IceHypothermiaTemplate(settings), 0);
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::FireTorchController& Torch() { return Find<Game::FireTorchController>(); }
  Game::HypothermiaPatient& Patient() { return Find<Game::HypothermiaPatient>(); }
  Game::DetectionPoint& Spot(std::string_view part) {
    return *Object(std::string(part) + std::string(Names::SpotSuffix)).GetComponent<Game::DetectionPoint>();
  }
  // The torch's drag flag serves as the sign of arrival: it is off through the intro and the slide
  // in, and the torch test times the moment it turns on.
  bool Arrived() { return Torch().DragTool::_enabled; }
  // The haptic log keeps growing during a test, so compare a count taken before an action with one
  // taken after it.
  int Typed(engine::sdk::HapticTypes type) {
    int n = 0;
    for (const auto& call : Haptics().Calls())
      n += call.kind == engine::sdk::HapticCallKind::Pattern && call.type == type ? 1 : 0;
    return n;
  }
};

TEST_F(IceHypothermiaTest, TheScriptedPlayerFreesAllFiveAndTheGameFinishes1_5sLaterWithTheCameraMoved) {
  Start();
  EXPECT_EQ(engine::QualitySettings::State().antiAliasing, settings.manager._activeAntiAliasing);
  Player player;
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 60, &player));
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore}) << "nothing is paid during play";
  EXPECT_EQ(Patient().RigReleased(), 5);
  for (std::string_view part : {Names::Head, Names::LeftArm, Names::RightArm, Names::LeftLeg, Names::RightLeg})
    EXPECT_FALSE(Object(part).GetComponent<engine::Rigidbody>()->isKinematic) << part << " drops free";
  EXPECT_TRUE(Object("Breath").GetComponent<engine::ParticleSystem>()->isPlaying());

  // At 1.3 s after the closing call the camera, the face and the torch have finished their moves,
  // while the delayed end at 1.5 s is still to come, so the objects are read before the game
  // leaves.
  RunUntil([&] { return Now() >= closingTimes[0] + 1.3; }, 2, &player);
  const Vector3 camera = manager->MiniGameCamera()->transform().localPosition();
  EXPECT_NEAR(glm::length(camera - settings.flow._cameraEnd), 0.0f, 1e-3f);
  auto* face = Object("Face").GetComponent<engine::SkinnedMeshRenderer>();
  EXPECT_NEAR(face->GetBlendShapeWeight(1), settings.patient._faceTo, 1e-3f) << "the frozen look has gone";
  EXPECT_FALSE(Object(Names::Torch).activeSelf()) << "the torch has left";
  ASSERT_TRUE(PlayUntilDone(player, 1));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3));
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], settings.flow._finishDelay, 0.05);
  // The anti-aliasing level goes back when the game leaves, which needs a few more frames after
  // the delayed end.
  Run(0.1);
  EXPECT_EQ(engine::QualitySettings::State().antiAliasing, settings.manager._inactiveAntiAliasing);
}

TEST_F(IceHypothermiaTest, LeavingStopsOnlyTheGamesOwnTweensSoTheVibrationLockStillEnds) {
  // The last melt's haptic still holds the vibration lock when the game leaves.
  settings.flow._finishDelay = 0.05f;
  settings.endGameScore = 0;
  // Made in the world itself and not under the game's root. Its tween lasts 100 s, longer than all
  // the waits below together, so it can't end by itself and blur the result.
  engine::GameObject& outside = world.CreateObject("Outside");
  const engine::TweenDescr outsideTween = engine::Tween::MoveX(outside, 5.0f, 100.0f);
  Start();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 60, &player));
  engine::GameObject& chest = Object("Chest");
  // Checked before the game leaves, so that the same question answered with false further down
  // means the tween was stopped.
  ASSERT_TRUE(engine::Tween::IsTweening(chest)) << "breathing without end";
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3, &player));
  Run(0.1);
  EXPECT_FALSE(engine::Tween::IsTweening(chest)) << "the game's own tweens stop";
  EXPECT_TRUE(outsideTween.IsAlive()) << "another system's tween runs on";
  // Gives the vibration lock time to run out. If leaving had also stopped the tween that ends the
  // lock, the Vibrate call below would be swallowed and the count would not rise.
  Run(0.3);
  const int before = Typed(engine::sdk::HapticTypes::Success);
  VibrationManager::Vibrate(engine::sdk::HapticTypes::Success);
  EXPECT_EQ(Typed(engine::sdk::HapticTypes::Success), before + 1) << "the lock was released as usual";
}

TEST_F(IceHypothermiaTest, TheTorchComesOnTheIntrosEventAndATouchAlreadyDownLightsItOnArrival) {
  Start();
  Frame();  // the touch area takes touches from its start
  // The finger goes down long before the torch is there and stays down until it has arrived, so no
  // new press can be what lights it.
  Down(ScreenCentre());
  Frame();
  EXPECT_FALSE(Object(Names::Torch).activeSelf());
  // The extra second must cover the torch's entrance, which begins after the intro.
  ASSERT_TRUE(RunUntil([&] { return Arrived(); }, settings.introSeconds + 1.0));
  EXPECT_NEAR(Now(), settings.introSeconds + settings.torchEntrance.duration, 0.1);
  EXPECT_NEAR(Object(Names::Torch).transform().position().x, settings.torchEntrance.to, 1e-3f);
  // Being lit shows in three places at once: the flag, the collider that does the melting and the
  // fire particles. The release below must undo the flag and the collider together, or an unlit
  // torch would go on melting.
  EXPECT_TRUE(Torch().Lit());
  EXPECT_TRUE(Torch()._collider->enabled());
  EXPECT_TRUE(Torch()._fire->isPlaying());
  Up(ScreenCentre());
  Frame();
  EXPECT_FALSE(Torch().Lit());
  EXPECT_FALSE(Torch()._collider->enabled()) << "nothing melts until the next touch";
  EXPECT_FALSE(Torch()._painter->enabled());
}

}  // namespace
}  // namespace ice_hypothermia_test

// The flame's melting rule on one spot, stepped physics step by physics step.
namespace ice_hypothermia_melt_test {
namespace {

namespace Game = MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts;
using engine::Vector3;

// Sets up one spot and one flame in a bare world, without the game's manager. The spot stays at
// the origin with radius 0.5 and the flame has radius 0.2, so they touch while their centres are
// less than 0.7 apart.
class FlameOverSpotTest : public clinic::testing::TestWorld {
 protected:
  Game::DetectionPoint* spot = nullptr;
  engine::GameObject* flame = nullptr;

  void SetUp() override {
    world.Construct([&] {
      engine::GameObject& spotObject = world.CreateObject("Spot");
      // The layer is read from the flame's own default settings, so the spot stays on the layer
      // the flame looks for if that default changes.
      spotObject.SetLayer(Game::FireTorchBehaviourSettings{}._spotLayer);
      auto& collider = spotObject.AddComponent<engine::SphereCollider>();
      collider.radius = 0.5f;
      collider.isTrigger = true;
      spot = &spotObject.AddComponent<Game::DetectionPoint>();
      flame = &world.CreateObject("Flame");
      // About 4.2 units from the spot, so nothing touches before a test makes its first step.
      flame->transform().SetPosition({3.0f, 0.0f, 3.0f});
      MiniGames::Common::KinematicTrigger<engine::SphereCollider>(*flame).radius = 0.2f;
      flame->AddComponent<Game::FireTorchBehaviour>();
    });
    // Lets the new components start before a test moves the flame.
    StepFrames(2);
  }
  // The flame to `at`, then one physics step.
  void StepAt(Vector3 at) {
    // The flame is placed directly and the world makes one fixed step, so each call gives the
    // melting rule one position to judge.
    flame->transform().SetPosition(at);
    world.Step(world.Time().fixedDeltaTime);
  }
};

struct MeltCase {
  const char* what;
  Vector3 move;  // from where the flame first touched the spot
  // Units by which the spot's counter falls during the move.
  float taken;
};

// Lets a failing case print its description instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const MeltCase& c) { return out << c.what; }

class FlameMeltTest : public FlameOverSpotTest, public ::testing::WithParamInterface<MeltCase> {};

TEST_P(FlameMeltTest, EachStepOfMovementOnAnAxisTakesOneUnit) {
  const MeltCase& c = GetParam();
  StepAt({0.0f, 0.0f, 0.0f});
  // A second step at the same place, so the touch is already established when the counter is read
  // and the move is the one thing measured.
  StepAt({0.0f, 0.0f, 0.0f});
  const float before = spot->Counter();
  StepAt(c.move);
  EXPECT_FLOAT_EQ(before - spot->Counter(), c.taken);
  EXPECT_TRUE(spot->_barActivated);
}

// A step lies above 0.04 and at or below 0.06. The axes are judged apart: 0.04 on both x and z
// takes nothing, while 0.06 on both takes 2. The move up by 0.2 keeps the flame in touch, so its 0
// comes from the axis and not from leaving the spot.
INSTANTIATE_TEST_SUITE_P(Moves, FlameMeltTest,
                         ::testing::Values(MeltCase{"held still", {0.0f, 0.0f, 0.0f}, 0.0f},
                                           MeltCase{"less than a step", {0.04f, 0.0f, 0.04f}, 0.0f},
                                           MeltCase{"along x", {0.06f, 0.0f, 0.0f}, 1.0f},
                                           MeltCase{"along z", {0.0f, 0.0f, -0.06f}, 1.0f},
                                           MeltCase{"diagonally", {0.06f, 0.0f, 0.06f}, 2.0f},
                                           MeltCase{"up, which is not a melting axis", {0.0f, 0.2f, 0.0f}, 0.0f}),
                         [](const ::testing::TestParamInfo<MeltCase>& info) {
                           // Test names may hold just letters, digits and underscores, so the
                           // descriptions with their spaces and commas can't be used.
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(FlameOverSpotTest, SlowMovementAddsUpFromTheLastCountedPlace) {
  StepAt({0.0f, 0.0f, 0.0f});
  const float before = spot->Counter();
  StepAt({0.03f, 0.0f, 0.0f});
  // This move is again just 0.03, but it ends 0.06 from the place where counting began. If every
  // step reset that place, slow movement would melt nothing.
  StepAt({0.06f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(before - spot->Counter(), 1.0f);
}

TEST_F(FlameOverSpotTest, AMeltedSpotSaysSoOnceIgnoresTheFlameAndItsBarStaysAway) {
  int completed = 0;
  spot->OnCompleted.Add([&] { ++completed; });
  StepAt({0.0f, 0.0f, 0.0f});
  float x = 0.0f;
  // The flame swings between x = 0.06 and x = 0, staying inside the spot and passing the step
  // length each time. The limit of 40 ends the loop if the spot fails to melt.
  for (int i = 0; i < 40 && !spot->Completed; ++i) StepAt({x += 0.06f * (i % 2 ? -1.0f : 1.0f), 0.0f, 0.0f});
  ASSERT_TRUE(spot->Completed);
  EXPECT_EQ(completed, 1);
  // Wider swings of 0.1 would each melt a frozen spot, and they still keep the flame in touch, so
  // an unchanged count shows the completed spot ignoring them.
  for (int i = 0; i < 10; ++i) StepAt({x += 0.1f * (i % 2 ? -1.0f : 1.0f), 0.0f, 0.0f});
  EXPECT_EQ(completed, 1);
  StepAt({3.0f, 0.0f, 3.0f});
  StepAt({0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(spot->_barActivated) << "marked shown, so it never comes back";
}

TEST_F(FlameOverSpotTest, LeavingASpotStillFrozenHidesItsBarAndTheNextVisitShowsItAgain) {
  StepAt({0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(spot->_barActivated);
  StepAt({3.0f, 0.0f, 3.0f});
  // The flag follows the visit while the spot is frozen. After melting it stays set instead, as
  // the test above checks.
  EXPECT_FALSE(spot->_barActivated);
  StepAt({0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(spot->_barActivated);
}

}  // namespace
}  // namespace ice_hypothermia_melt_test

namespace minigame_test {
namespace {

// Runs the game through the level flow instead of hosting it alone, so the result, the stage count
// at the close and the score are those the flow reports.
class IceHypothermiaLevelFlowTest : public LevelFlowTest, public ::testing::WithParamInterface<GD::LevelIDs> {};

TEST_P(IceHypothermiaLevelFlowTest, PlayedByTouchesTheVariantIsWonWithoutStages) {
  ASSERT_TRUE(Boot(GD::MiniGameTypes::IceHypotermia, {GetParam()}));
  auto player = PlayerOf(GD::MiniGameTypes::IceHypotermia);
  ASSERT_TRUE(PlayToEnd(*player));
  // Comparing whole vectors also checks that the flow reported one result, not several.
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(stagesAtClose, std::vector<int>{0});
  EXPECT_EQ(scores, std::vector<int>{100});
  EXPECT_EQ(LevelGained(), 1);
}

// Each level id is a test of its own with a fresh boot.
INSTANTIATE_TEST_SUITE_P(Variants, IceHypothermiaLevelFlowTest,
                         ::testing::Values(GD::LevelIDs::ALa, GD::LevelIDs::ALb, GD::LevelIDs::ALc));

}  // namespace
}  // namespace minigame_test
