// NailRepair: the clip played by sideways drags, the pieces the tools fling
// off, the drill's dirt count, the polish counter, the tools' movement, the
// flow's timing and finish, and the scripted player's win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/NailRepairPlayer.h"
#include "minigames/nail_repair/BrushBehaviour.h"
#include "minigames/nail_repair/BrushController.h"
#include "minigames/nail_repair/ClipperBehaviour.h"
#include "minigames/nail_repair/DirtObject.h"
#include "minigames/nail_repair/DrillBehaviour.h"
#include "minigames/nail_repair/DrillController.h"
#include "minigames/nail_repair/NailRepairMinigameManager.h"
#include "minigames/nail_repair/NailRepairTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "tests/minigames/common/HostedGameFixture.h"
#include "tests/support/TestWorld.h"

namespace nail_repair_test {
namespace {

namespace NP = MiniGames::NailRepair_Minigame;
namespace Game = NP::NailRepairScripts;
namespace Names = NP::NailRepairNames;
using Player = clinic::autoplay::NailRepairPlayer;
using Phase = Player::Phase;
using engine::Vector2;
using engine::Vector3;
using engine::sdk::HapticCallKind;
using engine::sdk::HapticTypes;

class NailRepairTest : public clinic::testing::HostedGameFixture<Game::NailRepairMinigameManager> {
 protected:
  NP::NailRepairSettings settings;

  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::NailRepair, NP::NailRepairTemplate(settings));
    Frame();  // the flow starts with the scene's first frame
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::ClipperBehaviour& Clipper() { return Find<Game::ClipperBehaviour>(); }
  Game::DrillBehaviour& Drill() { return Find<Game::DrillBehaviour>(); }
  Game::DrillController& DrillMover() { return Find<Game::DrillController>(); }
  Game::BrushBehaviour& Brush() { return Find<Game::BrushBehaviour>(); }
  std::vector<Game::DirtObject*> Pieces(std::string_view parent) {
    return Object(parent).GetComponentsInChildren<Game::DirtObject>(true);
  }
  int Count(HapticCallKind kind) { return Haptics().Count(kind); }
  // Plays with the scripted player until it reaches the phase.
  void PlayUntil(Player& player, Phase phase) {
    ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == phase; }, 30, &player));
  }
};

TEST_F(NailRepairTest, TheScriptedPlayerWinsAndOnlyTheClipsHeavyHapticsPlayWithVibrationOff) {
  MiniGameSystem::Managers::GameDataManager::Instance()->OnVibrationButtonClicked();
  ASSERT_FALSE(MiniGameSystem::Managers::GameDataManager::IsVibrateEnabled());
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_EQ(scored, (std::vector<int>{50, 50, settings.endGameScore}));

  // One heavy impact for each piece of the edge, straight from the package; nothing through the switch.
  EXPECT_EQ(Haptics().Patterns(), std::vector<HapticTypes>(settings.edgePieceX.size(), HapticTypes::HeavyImpact));
  EXPECT_EQ(Count(HapticCallKind::Transient), 0);

  auto* patient = Object(Names::Toe).GetComponent<engine::Animator>();
  auto* camera = manager->MiniGameCamera()->GetComponent<engine::Animator>();
  RunUntil([&] { return Now() >= closingTimes[0] + 0.45; }, 2);
  EXPECT_TRUE(Object(Names::Brush).activeSelf());
  EXPECT_FALSE(patient->WasTriggerSet("Finish"));
  Run(0.1);
  EXPECT_FALSE(Object(Names::Brush).activeSelf()) << "half a second after the finish call";
  EXPECT_TRUE(patient->WasTriggerSet("Finish"));
  EXPECT_TRUE(camera->WasTriggerSet("Finish"));
  EXPECT_FALSE(Object(Names::Clipper).activeSelf());
  EXPECT_FALSE(Object(Names::Drill).activeSelf()) << "the drill has left and put itself away";

  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 4));
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 2.9, 0.05);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

TEST_F(NailRepairTest, EachToolComesAtItsStageAfterItsPause) {
  Start();
  Player player;
  EXPECT_FALSE(Object(Names::Clipper).activeSelf());
  Run(0.95);
  EXPECT_FALSE(Object(Names::Clipper).activeSelf());
  Run(0.1);
  EXPECT_TRUE(Object(Names::Clipper).activeSelf()) << "a second after the start";

  ASSERT_TRUE(RunUntil([&] { return scored.size() == 1; }, 20, &player));
  const double clipped = Now();
  ASSERT_TRUE(RunUntil([&] { return Object(Names::Drill).activeSelf(); }, 2, &player));
  EXPECT_NEAR(Now() - clipped, 0.5, 0.05);

  ASSERT_TRUE(RunUntil([&] { return scored.size() == 2; }, 20, &player));
  const double drilled = Now();
  ASSERT_TRUE(RunUntil([&] { return Object(Names::Brush).activeSelf(); }, 2, &player));
  EXPECT_NEAR(Now() - drilled, 0.6, 0.05);
  EXPECT_TRUE(Brush().StageRunning());
  EXPECT_TRUE(Object(Names::PaintSphere).activeSelf()) << "the painter is on for the polish";
}

// Drags before the clipper has come in: each moves the clip by its horizontal
// pixels, at most the step limit either way, and never below 0 or above 1.
struct ClipCase {
  const char* what;
  std::vector<Vector2> drags;
  float progress;
};

std::ostream& operator<<(std::ostream& out, const ClipCase& c) { return out << c.what; }

class ClipDragTest : public NailRepairTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipDragTest, EachDragPlaysTheClipByABoundedStep) {
  const ClipCase& c = GetParam();
  settings.clipper._maximumMovementSpeed = 0.01f;
  Start();
  Run(1.0);  // the clip stage has started; the clipper waits to come in
  ASSERT_TRUE(Object(Names::Clipper).activeSelf());
  DragsFromCentre(c.drags);
  EXPECT_FALSE(Clipper().Entering());
  // Pixel positions carry a few ten-thousandths of a pixel of rounding.
  EXPECT_NEAR(Clipper().AnimationProgress(), c.progress, 1e-4f);
  EXPECT_NEAR(Clipper().anim->GetFloat("Progress"), c.progress, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ClipDragTest,
    ::testing::Values(ClipCase{"a long drag right adds only the limit", {{200, 0}}, 0.01f},
                      ClipCase{"a drag smaller than the limit adds what it moved", {{0.004f, 0}}, 0.004f},
                      ClipCase{"vertical drags do nothing", {{0, 80}, {0, -80}}, 0.0f},
                      ClipCase{"left takes the clip back", {{30, 0}, {30, 0}, {30, 0}, {-30, 0}}, 0.02f},
                      ClipCase{"nothing below the start", {{30, 0}, {-30, 0}, {-30, 0}, {-30, 0}}, 0.0f}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(NailRepairTest, TheClipperEntersByItselfThenDragsCutTheEdgeAndAtTheEndRateItLeavesOnce) {
  Start();
  Run(1.0 + 1.5);
  EXPECT_TRUE(Clipper().Entering()) << "in by itself after a second and a half";
  ASSERT_TRUE(RunUntil([&] { return !Clipper().Entering(); }, 1));
  EXPECT_GE(Clipper().AnimationProgress(), 0.159f);
  EXPECT_FLOAT_EQ(Clipper().anim->GetFloat("Progress"), 0.16f) << "the entry shows its end";

  // Sideways drags carry the blade across the edge: each piece it touches is flung off.
  std::vector<Vector2> right(120, Vector2{4.0f, 0.0f});
  DragsFromCentre(right);
  EXPECT_EQ(scored, std::vector<int>{50}) << "once, at the end rate";
  EXPECT_TRUE(Clipper().Leaving() || !Object(Names::Clipper).activeSelf());
  DragsFromCentre({{30, 0}, {30, 0}});
  EXPECT_EQ(scored, std::vector<int>{50}) << "the clip no longer takes drags";
  Run(0.2);
  EXPECT_FALSE(Object(Names::Clipper).activeSelf()) << "out and put away";
  // Each piece of the edge was flung off as the blade came by, with one heavy impact.
  EXPECT_EQ(Haptics().Patterns(), std::vector<HapticTypes>(settings.edgePieceX.size(), HapticTypes::HeavyImpact));
  Run(1.5);
  EXPECT_TRUE(Pieces(Names::NailEdge).empty()) << "each piece is destroyed a moment after its fling";
}

TEST_F(NailRepairTest, TheDrillFlingsEachPieceItReachesAndTheStageEndsOnceAtTheDirtCount) {
  settings.drill.DirtCount = 3;
  Start();
  Player player;
  PlayUntil(player, Phase::Drill);
  EXPECT_FALSE(Object(Names::Dirt).activeSelf()) << "the dirt shows as pieces once the drill is there";
  EXPECT_TRUE(Object(Names::DirtPieces).activeSelf());
  auto* particles = Object(Names::DrillParticles).GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(RunUntil([&] { return Drill().Removed() == 1; }, 10, &player));
  EXPECT_EQ(particles->emission.rateOverTime.constantMax, 7.0f) << "a burst at each piece";
  Run(0.25);
  EXPECT_EQ(particles->emission.rateOverTime.constantMax, 0.0f) << "and none 0.2 s later";

  ASSERT_TRUE(RunUntil([&] { return Drill().Removed() == 3; }, 10, &player));
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  // The drill works on for a second before it goes: the pieces it reaches then count for nothing.
  ASSERT_TRUE(RunUntil([&] { return Drill().Removed() > 3; }, 1, &player));
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Phase::WaitBrush; }, 5, &player));
  EXPECT_EQ(scored, (std::vector<int>{50, 50}));
  EXPECT_FALSE(DrillMover().Initialized());
  const auto taps = Transients();
  EXPECT_NE(std::find(taps.begin(), taps.end(), std::pair<float, float>{0.9f, 0.8f}), taps.end())
      << "pieces tap (as often as the haptic lock lets them)";
}

// A drag on the drill once it is in place: x follows the finger's x, both y and z its y, each within its bounds.
struct MoveCase {
  const char* what;
  Vector2 drag;
  Vector3 moved;  // of the raw target, in step sizes per pixel
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.what; }

class ToolMoveTest : public NailRepairTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ToolMoveTest, ADragMovesTheRawTargetOnThreeAxesWithinTheBounds) {
  const MoveCase& c = GetParam();
  settings.drillDrag._yMin = -1.0f;  // the height open for once, to see it follow
  settings.drillDrag._yMax = 1.0f;
  settings.drillDrag._xMax = 0.05f;
  Start();
  Player player;
  PlayUntil(player, Phase::WaitDrill);
  ASSERT_TRUE(RunUntil([&] { return DrillMover().Initialized(); }, 5));
  engine::Transform& target = *DrillMover()._targetPosWithoutLerp.Get();
  const Vector3 before = target.position();
  DragsFromCentre({c.drag});
  const Vector3 step = c.moved * settings.drillDrag._stepSize;
  Vector3 expected = before + step;
  expected.x = std::min(expected.x, settings.drillDrag._xMax);
  EXPECT_NEAR(target.position().x, expected.x, 1e-5f);
  EXPECT_NEAR(target.position().y, expected.y, 1e-5f);
  EXPECT_NEAR(target.position().z, expected.z, 1e-5f);
  EXPECT_EQ(Transients().back(), (std::pair<float, float>{0.55f, 0.2f})) << "the press taps";
}

INSTANTIATE_TEST_SUITE_P(Drags, ToolMoveTest,
                         ::testing::Values(MoveCase{"right", {20, 0}, {20, 0, 0}},
                                           MoveCase{"up moves up and away", {0, 30}, {0, 30, 30}},
                                           MoveCase{"down and left", {-10, -20}, {-10, -20, -20}},
                                           MoveCase{"far right stops at the bound", {200, 0}, {200, 0, 0}}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(NailRepairTest, BelowTheThresholdThePolishEndsTwoSecondsLaterAndTheBrushIsPutAside) {
  Start();
  Player player;
  PlayUntil(player, Phase::Brush);
  auto& counter = *Object(Names::Nail).GetComponent<engine::paint::ChangeCounter>();
  EXPECT_GT(counter.Count(), settings.brush._paintTreshold) << "the nail is still mostly bare";
  ASSERT_TRUE(RunUntil([&] { return !Brush().StageRunning(); }, 20, &player));
  EXPECT_LT(counter.Count(), settings.brush._paintTreshold);
  const double polished = Now();
  ASSERT_TRUE(RunUntil([&] { return !closingTimes.empty(); }, 3, &player));
  EXPECT_NEAR(closingTimes[0] - polished, 2.0, 0.05);

  auto& sphere = *Object(Names::PaintSphere).GetComponent<engine::paint::PaintBrush>();
  EXPECT_FLOAT_EQ(sphere.color.a, 0.2f) << "a faint, wide last coat";
  EXPECT_EQ(sphere.transform().localScale(), Vector3(100.0f));
  EXPECT_FALSE(Find<Game::BrushController>().Initialized()) << "the finger has let go of the brush";
  Run(1.0);
  EXPECT_EQ(Object(Names::Brush).transform().localPosition(), settings.brushMotion._exitLocalPosition);
}

TEST_F(NailRepairTest, ACounterThatStillReadsZeroNeverEndsThePolish) {
  settings.bareNailColor = settings.polishColor;  // nothing to tell apart: the counter never counts
  Start();
  Player player;
  PlayUntil(player, Phase::Brush);
  Run(6.0, &player);
  EXPECT_EQ(Object(Names::Nail).GetComponent<engine::paint::ChangeCounter>()->Count(), 0);
  EXPECT_TRUE(Brush().StageRunning());
  EXPECT_TRUE(closingTimes.empty());
}

using NailRepairPieceTest = clinic::testing::TestWorld;

// A piece's fling: one random share of the way between its two ranges for the
// velocity, another for the spin, under gravity.
TEST_F(NailRepairPieceTest, AFlungPieceFliesWithinItsRangesAndIsDestroyedAMomentLater) {
  engine::GameObject& object = world.CreateObject("Piece");
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  auto& piece = object.AddComponent<Game::DirtObject>();
  piece.randomDirectionsMinimumRange = {-1.0f, 0.0f, 2.0f};
  piece.randomDirectionsMaximumRange = {1.0f, 4.0f, 2.0f};
  piece.DestroyDirtObject();
  EXPECT_FALSE(body.isKinematic);
  EXPECT_TRUE(body.useGravity);
  const float t = (body.velocity.x + 1.0f) / 2.0f;
  EXPECT_GE(t, 0.0f);
  EXPECT_LE(t, 1.0f);
  EXPECT_NEAR(body.velocity.y, 4.0f * t, 1e-5f) << "one share for all three axes";
  EXPECT_FLOAT_EQ(body.velocity.z, 2.0f);
  const float spin = (body.angularVelocity.x + 1.0f) / 2.0f;
  EXPECT_NEAR(body.angularVelocity.y, 4.0f * spin, 1e-5f);
  engine::Weak<engine::GameObject> weak(&object);
  StepSeconds(1.4);
  EXPECT_TRUE(weak);
  StepSeconds(0.2);
  EXPECT_FALSE(weak);
}

// The drill's trigger handler: a piece counts on its first contact only; a collider that is no
// piece is passed over; past the dirt count each further piece raises the end again.
TEST_F(NailRepairPieceTest, TheDrillCountsAPieceOnceAndPassesOverWhatIsNoPiece) {
  engine::GameObject& drillObject = world.CreateObject("Drill");
  auto& drill = drillObject.AddComponent<Game::DrillBehaviour>();
  drill.DirtCount = 1;
  int ends = 0;
  drill.OnDirtCompleted.Add([&] { ++ends; });
  auto piece = [&](const char* name) -> engine::Collider& {
    engine::GameObject& o = world.CreateObject(name);
    o.AddComponent<engine::Rigidbody>().isKinematic = true;
    o.AddComponent<Game::DirtObject>();
    return o.AddComponent<engine::BoxCollider>();
  };
  engine::Collider& first = piece("First");
  engine::Collider& second = piece("Second");
  engine::Collider& nail = world.CreateObject("Nail").AddComponent<engine::BoxCollider>();
  drill.OnTriggerEnter(nail);
  EXPECT_EQ(drill.Removed(), 0);
  drill.OnTriggerEnter(first);
  drill.OnTriggerEnter(first);
  EXPECT_EQ(drill.Removed(), 1);
  EXPECT_EQ(ends, 1);
  drill.OnTriggerEnter(second);
  EXPECT_EQ(drill.Removed(), 2);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace nail_repair_test
