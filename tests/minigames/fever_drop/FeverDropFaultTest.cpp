// FeverDrop's stages where their inputs go wrong or their timing matters: the
// wipe's exit is scheduled once, the sweat never emits below zero, a screen
// without a density, an empty pill queue, the ring's drain paused and resumed,
// and the pills fired in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/FeverDropPlayer.h"
#include "minigames/fever_drop/ColdPress_Stage.h"
#include "minigames/fever_drop/FeverDropTemplate.h"
#include "minigames/fever_drop/FeverDrop_Bag.h"
#include "minigames/fever_drop/Measure_ThermoCollision.h"
#include "minigames/fever_drop/PillStage_Input.h"
#include "minigames/fever_drop/PillStage_PillController.h"
#include "minigames/fever_drop/PillStage_Pourer.h"
#include "minigames/fever_drop/Pill_Stage.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenState.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "tests/minigames/stage_based/StageGameFixture.h"

namespace stage_test {
namespace {

namespace FD = MiniGames::FeverDrop;
using Player = clinic::autoplay::FeverDropPlayer;

// Each test builds the level through Start from settings it may change first, looks up the
// component it needs with Find, and then calls that component by hand or steps the world. A
// scripted player moves the game only while it is passed to a run call, so a test takes over the
// finger by leaving it out of the next one. Cases about one component skip the level and make that
// component in the bare world, wiring by hand what the template would have set.
class FeverDropFaultTest : public StageGameTest {
 protected:
  FD::FeverDropSettings settings;
};

TEST_F(FeverDropFaultTest, TheWipesExitComesOnceFourSecondsAfterTheThresholdWhateverTheFinger) {
  Start(MiniGameSystem::GameData::MiniGameTypes::FeverDrop, FD::FeverDropTemplate(settings));
  auto& stage = Find<FD::ColdPress_Stage>();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return stage.ReadyToEnd(); }, 30.0, &player));
  const double passedAt = Now();
  // Counted on the frame the threshold is met, so the later bound of one more leaves room for a
  // single pending exit. A schedule repeated per frame would pass that bound within two frames.
  const std::size_t tweensAtThreshold = engine::Tween::Count();
  // The finger lifts at once (the player is not stepped any more): the exit still comes.
  Up({540, 480}, 0);
  Run(3.0);
  EXPECT_LE(engine::Tween::Count(), tweensAtThreshold + 1) << "one pending exit, not one per frame";
  EXPECT_FALSE(stage.StageFinished());
  // Three seconds have gone already, so the limit of 2 reaches to five seconds and the expected
  // 4.0 lies well inside it.
  ASSERT_TRUE(RunUntil([&] { return stage.StageFinished(); }, 2.0));
  EXPECT_NEAR(Now() - passedAt, 4.0, 2 * FrameTime);
  for (const auto& sweat : stage._sweatParticle)
    EXPECT_EQ(sweat->emission.rateOverTime.constantMax, 0.0f) << "she stopped sweating";
}

TEST_F(FeverDropFaultTest, AThresholdOfZeroNeitherDividesByZeroNorEmitsBelowZero) {
  // Must be set before Start, which builds the template from the settings.
  settings.coldPress._counterEnoughValue = 0;
  Start(MiniGameSystem::GameData::MiniGameTypes::FeverDrop, FD::FeverDropTemplate(settings));
  auto& stage = Find<FD::ColdPress_Stage>();
  Player player;
  ASSERT_TRUE(RunUntil([&] { return stage.ReadyToEnd(); }, 10.0, &player));
  StepFrames(2);
  // The exact comparison also rejects a NaN left by a division by zero, since NaN equals nothing.
  for (const auto& sweat : stage._sweatParticle) EXPECT_EQ(sweat->emission.rateOverTime.constantMax, 0.0f);
}

// The drag stays at 80 pixels and the density varies: 80 / 320 = 0.25 inches. With a density of
// zero the expected 0.5 is what a screen of 160 dpi would give.
struct DpiCase {
  float dpi;
  float inches;  // OnDragX for a drag of 80 pixels
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DpiCase; without it a failing case is printed as raw bytes.
void PrintTo(const DpiCase& c, std::ostream* out) { *out << c.dpi << " dpi"; }

class PillInputDpiTest : public clinic::testing::TestWorld, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(PillInputDpiTest, SidewaysTravelIsInInchesWithAFallbackDensity) {
  world.Get<engine::ScreenState>().dpi = GetParam().dpi;
  auto& camera = world.CreateObject("Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  // As a child of the camera, two units along its z, the area keeps its place before the lens
  // wherever the camera stands.
  auto& area = world.CreateObject("Area", &camera.transform());
  area.transform().SetLocalPosition({0, 0, 2});
  area.AddComponent<engine::BoxCollider>().size = {20, 20, 0.1f};
  auto& input = area.AddComponent<FD::PillStage_Input>();
  std::vector<float> drags;
  input.OnDragX.Add([&](float inches) { drags.push_back(inches); });
  StepFrames(1);
  auto& touches = world.Get<engine::InputSystem>();
  // Press and move fall into the same frame and must still give one report for the whole way, 580
  // - 500 = 80 pixels.
  touches.TouchDown(0, {500, 500});
  touches.TouchMove(0, {580, 500});
  StepFrames(1);
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_FLOAT_EQ(drags[0], GetParam().inches);
}

// Test names may hold only letters, digits and underscores, so the density is cut to an integer:
// 320.0 gives Dpi320, where the float's own text would bring in a dot.
INSTANTIATE_TEST_SUITE_P(Densities, PillInputDpiTest, ::testing::Values(DpiCase{320.0f, 0.25f}, DpiCase{0.0f, 0.5f}),
                         [](const auto& info) { return "Dpi" + std::to_string(static_cast<int>(info.param.dpi)); });

TEST_F(FeverDropFaultTest, AnEmptyPillQueueFiresNothing) {
  auto& pourer = world.CreateObject("Pourer").AddComponent<FD::PillStage_Pourer>();
  pourer.InitPourer();
  pourer.StartPouring();
  Run(2.0);
  // Asked for directly as well, so the empty list is met by the pouring run and by a single shot.
  pourer.FireNextPill();
  EXPECT_EQ(pourer.SwallowedPills(), 0);
}

TEST_F(FeverDropFaultTest, PillsAreFiredInListOrderAndThenReused) {
  Start(MiniGameSystem::GameData::MiniGameTypes::FeverDrop, FD::FeverDropTemplate(settings));
  auto& pourer = Find<FD::PillStage_Pourer>();
  // Shortened before InitPourer so the fourth shot has to wrap round. The scene must hold at least
  // three pills, as resize would fill up a shorter list with default entries that the loops below
  // dereference.
  pourer._pills.resize(3);
  pourer.InitPourer();
  std::vector<std::string> fired;
  for (int i = 0; i < 4; ++i) {
    pourer.FireNextPill();
    for (const auto& pill : pourer._pills)
      if (pill->IsMoving() && (fired.empty() || fired.back() != pill->gameObject().name()))
        fired.push_back(pill->gameObject().name());
    // The pill in flight has to stop before the next shot. If Pill0 were still moving at the third
    // one, it would differ from the last name, Pill1, and be recorded again out of turn.
    for (const auto& pill : pourer._pills)
      pill->OnTriggerEnter(*root->GetComponentInChildren<engine::BoxCollider>(true));
  }
  EXPECT_EQ(fired, (std::vector<std::string>{"Pill0", "Pill1", "Pill2", "Pill0"}));
}

TEST_F(FeverDropFaultTest, TheRingPausesWhenTheTipLeavesAndResumesAtTheSameRate) {
  auto& tip = world.CreateObject("Tip").AddComponent<Measure_ThermoCollision>();
  auto& ring = world.CreateObject("Ring");
  // No template runs here, so the ring object is wired by hand, and before Init.
  tip._detectorSpriteObject = &ring;
  tip.Init();
  tip.SetFillingSequence(true);
  Run(0.3);
  // A quarter is gone after 0.3 s, so a full ring drains in 1.2 s.
  EXPECT_NEAR(tip.FillValue(), 0.75f, 0.02f);
  tip.SetFillingSequence(false);
  EXPECT_FALSE(ring.activeSelf());
  Run(1.0);
  EXPECT_NEAR(tip.FillValue(), 0.75f, 0.02f) << "kept while paused";
  tip.SetFillingSequence(true);
  EXPECT_TRUE(ring.activeSelf());
  int completions = 0;
  tip.CircleCompleted.Add([&] { ++completions; });
  // Another 0.6 s takes half the ring, 0.75 - 0.5 = 0.25. The last quarter needs 0.3 s more, which
  // the run of 0.5 s after it covers.
  Run(0.6);
  EXPECT_NEAR(tip.FillValue(), 0.25f, 0.03f);
  Run(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tip.IsCircleCompleted());
  // Asks a finished ring to fill again; the count of completions would show a second round.
  tip.SetFillingSequence(true);
  Run(0.5);
  EXPECT_EQ(completions, 1) << "a completed ring stays completed";
}

TEST_F(FeverDropFaultTest, APillFiredAgainBeforeItsLastPuffIsPutAwayKeepsFalling) {
  Start(MiniGameSystem::GameData::MiniGameTypes::FeverDrop, FD::FeverDropTemplate(settings));
  auto& pourer = Find<FD::PillStage_Pourer>();
  pourer._pills.resize(1);
  pourer.InitPourer();
  FD::PillStage_PillController& pill = *pourer._pills[0];
  engine::Collider* miss = nullptr;
  // The loop keeps the last collider on the pill's miss layer; whichever it is, the pill takes it
  // as a miss.
  for (auto* collider : root->GetComponentsInChildren<engine::Collider>(true))
    if (collider->gameObject().layer() == pill.missLayer) miss = collider;
  ASSERT_NE(miss, nullptr);
  pourer.FireNextPill();
  pill.OnTriggerEnter(*miss);  // beside the mouth: it puffs, to be put away a second later
  Run(0.5);
  pourer.FireNextPill();
  ASSERT_TRUE(pill.IsMoving());
  // The first puff is due to be put away at 1.0 s. The second shot comes at 0.5 s, so this run
  // ends at 1.2 s, just past that moment.
  Run(0.7);
  EXPECT_TRUE(pill.gameObject().activeSelf()) << "the last puff's put-away no longer applies";
}

struct EyeCase {
  const char* eye;
  const char* trigger;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class ThermometerEyeTest : public FeverDropFaultTest, public ::testing::WithParamInterface<EyeCase> {};

TEST_P(ThermometerEyeTest, AnEyeTouchedByTheTipFlinchesWithAHaptic) {
  Start(MiniGameSystem::GameData::MiniGameTypes::FeverDrop, FD::FeverDropTemplate(settings));
  auto& tip = Find<Measure_ThermoCollision>();
  engine::GameObject* eye = nullptr;
  for (auto* collider : root->GetComponentsInChildren<engine::Collider>(true))
    if (collider->gameObject().name() == GetParam().eye) eye = &collider->gameObject();
  ASSERT_NE(eye, nullptr);
  auto& recorder = world.Get<engine::sdk::Haptics>().Recorder();
  // Haptics played while the level started are dropped, so the exact list below holds what the
  // touch alone caused.
  recorder.Clear();
  // The hit is delivered by hand, so the tip need not be moved to the eye nor physics stepped.
  tip.OnTriggerEnter(*eye->GetComponent<engine::Collider>());
  EXPECT_EQ(recorder.Patterns(), std::vector<engine::sdk::HapticTypes>{engine::sdk::HapticTypes::MediumImpact});
  EXPECT_TRUE(tip._womanFaceAnimator->WasTriggerSet(GetParam().trigger));
  EXPECT_FALSE(tip.IsCircleCompleted());
}

INSTANTIATE_TEST_SUITE_P(Eyes, ThermometerEyeTest,
                         ::testing::Values(EyeCase{"LeftEye", "LeftEyeHit"}, EyeCase{"RightEye", "RightEyeHit"}),
                         [](const auto& info) { return std::string(info.param.eye); });

TEST_F(FeverDropFaultTest, TheWonLevelEndsWithHerBodyAndMouthHappy) {
  Start(MiniGameSystem::GameData::MiniGameTypes::FeverDrop, FD::FeverDropTemplate(settings));
  auto& pills = Find<FD::Pill_Stage>();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player));
  // The player is done before the level reports its finish, so the world runs on without it until
  // then.
  ASSERT_TRUE(RunUntil([&] { return !finishTimes.empty(); }, 5.0));
  EXPECT_TRUE(pills._womanBody->WasTriggerSet("Final_Happy"));
  EXPECT_TRUE(pills._womanMouth->WasTriggerSet("Final_Happy"));
}

}  // namespace
}  // namespace stage_test
