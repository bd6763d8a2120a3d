// SunBurn: the compress pressed onto the wound runs the patient's bar, the
// salve runs it while squeezed, the bandage paints the burn, and the stages,
// scores and finish that follow; and the scripted player's win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/SunBurnPlayer.h"
#include "core/config/GameConfig.h"
#include "minigames/sun_burn/SunBurnBandageBehaviour.h"
#include "minigames/sun_burn/SunBurnCompressBehaviour.h"
#include "minigames/sun_burn/SunBurnLevelManager.h"
#include "minigames/sun_burn/SunBurnMinigameManager.h"
#include "minigames/sun_burn/SunBurnSalveBehaviour.h"
#include "minigames/sun_burn/SunBurnTemplate.h"
#include "minigames/sun_burn/SunBurnWoundedBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace sun_burn_test {
namespace {

namespace SB = MiniGames::SunBurn_Minigame;
namespace Game = SB::SunBurnScripts;
namespace Names = SB::SunBurnNames;
using engine::Vector2;
using engine::sdk::HapticTypes;

// Each test starts the game through Start and then drives it by touches, apart from the bandage
// test, which calls the handler itself. The helpers carry a test through the compress stage, while
// reports keeps the order in which stages and scores came.
class SunBurnTest : public clinic::testing::HostedGameFixture<Game::SunBurnMinigameManager> {
 protected:
  // Tests that need other values set them before Start, because the template is built from this
  // member there.
  SB::SunBurnSettings settings;
  // Stages as the level counted them and scores, in the order they came.
  std::vector<std::string> reports;
  // How many stages are already in reports, so that each is written once however often NoteStages
  // runs.
  int stagesSeen = 0;

  // Hides the base fixture's Start, which is therefore called by its qualified name. The score
  // handler is added after it, since the manager exists only once the game has started.
  void Start() {
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::SunBurn, SB::SunBurnTemplate(settings));
    manager->Scored.Add([this](int amount, const auto&) {
      // Stages are noted before the amount, so a stage that the level has counted by the time its
      // score arrives stands ahead of that score: "stage", then "50".
      NoteStages();
      reports.push_back(std::to_string(amount));
    });
  }
  // The level gives only a running index, so the entries are made by catching up with it. If
  // stagesSeen is 1 and the index is 2, one "stage" is added; if they are equal, nothing is.
  void NoteStages() {
    for (; stagesSeen < Level()._stageIndex; ++stagesSeen) reports.push_back("stage");
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::SunBurnWoundedBehaviour& Patient() { return Find<Game::SunBurnWoundedBehaviour>(); }
  float BarFill() { return Patient()._progressBar.Fill(); }
  Game::SunBurnLevelManager& Level() { return Find<Game::SunBurnLevelManager>(); }
  // Waits for the stage's tool to come in to its working place.
  void WaitForTool(std::string_view name, engine::Vector3 place) {
    // The tool counts as arrived within 1e-4 units of its place, and after 5 seconds the wait
    // fails. The short run that follows gives the game a few frames more before the first touch.
    ASSERT_TRUE(RunUntil([&] { return glm::length(Object(name).transform().position() - place) < 1e-4f; }, 5));
    Run(0.1);
  }
  // The compress pressed (finger kept down) and slid onto the wound.
  Vector2 PressCompressOntoWound() {
    Vector2 at = ScreenCentre();
    Down(at);
    Run(0.4);  // the pad comes down
    // Twenty steps of 5 pixels make 100 pixels, or 1 unit, to the right. The slide is spread over
    // frames so that it arrives as a drag and not as one jump.
    for (int i = 0; i < 20; ++i) {
      at.x += 5.0f;  // 0.05 units a frame
      Move(at);
      Frame();
    }
    Run(0.2);
    // The finger is still down on return. The caller needs this point to lift it and to press
    // again at the same place on the wound.
    return at;
  }
};

TEST_F(SunBurnTest, CompressOffTheWoundRunsNothingAndOnItTheBarResumesAtTheSameRateAfterLeaving) {
  Start();
  WaitForTool(Names::Compress, settings.compressIn);
  // Pressed beside the wound: no bar.
  Down(ScreenCentre());
  // Longer than the 0.4 s the pad takes to come down, so a full bar here is due to the place and
  // not to a pad still on its way.
  Run(0.6);
  EXPECT_FLOAT_EQ(BarFill(), 1.0f);
  Up(ScreenCentre());
  Run(0.4);

  Vector2 at = PressCompressOntoWound();
  const float afterPress = BarFill();
  EXPECT_LT(afterPress, 1.0f);
  // Lifted off the wound: the bar holds, the drops keep drying.
  Up(at);
  Run(0.4);
  // Read only after the pad has had 0.4 s to rise, so what the bar lost while it was leaving the
  // wound is not mistaken for a bar that fails to hold.
  const float held = BarFill();
  const float blob = Object("WaterBlob0").transform().localScale().x;
  Run(0.5);
  EXPECT_FLOAT_EQ(BarFill(), held);
  EXPECT_LT(Object("WaterBlob0").transform().localScale().x, blob) << "leaving does not stop the drops";

  // Back on: it resumes from where it stopped, one full bar per _totalCompressTime.
  Down(at);
  // The first half second lets the pad come down and the bar start again. Only the second one is
  // measured, at 0.5 / _totalCompressTime of the bar: with a total of 5 s that would be 0.1.
  Run(0.5);
  const float resumed = BarFill();
  ASSERT_LT(resumed, held);
  Run(0.5);
  EXPECT_NEAR(resumed - BarFill(), 0.5f / settings.wounded._totalCompressTime, 0.03f);
  // Entries are made only when a score arrives, so an empty list shows that no score has been paid
  // so far.
  EXPECT_TRUE(reports.empty());
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }, 3));
  EXPECT_EQ(reports, (std::vector<std::string>{"stage", "50"}));
  Up(at);
  EXPECT_TRUE(RunUntil([&] { return !Object("WaterBlob0").activeSelf(); }, 2)) << "the drops dry and go";
  ASSERT_TRUE(RunUntil([&] { return !Object(Names::Compress).activeSelf(); }, 2)) << "the compress goes away";
}

TEST_F(SunBurnTest, TheSalveRunsTheBarOnlyWhileHeldWithARepeatingHapticThatStopsOnReleaseAndAtTheStageEnd) {
  Start();
  WaitForTool(Names::Compress, settings.compressIn);
  const Vector2 at = PressCompressOntoWound();
  // One score adds two entries, the stage and its amount, so a size of 2 means the compress stage
  // is over and paid.
  ASSERT_TRUE(RunUntil([&] { return reports.size() == 2; }, 4));
  Up(at);
  WaitForTool(Names::Salve, settings.salveIn);
  ASSERT_FLOAT_EQ(BarFill(), 1.0f) << "the bar is full again for the salve";

  // The count runs over the whole game, so the haptics of the hold are taken as a difference from
  // here.
  const int before = PatternCount(HapticTypes::SoftImpact);
  Down(ScreenCentre());
  Run(0.5);
  EXPECT_LT(BarFill(), 1.0f);
  EXPECT_GE(PatternCount(HapticTypes::SoftImpact) - before, 2) << "now and again while held";
  EXPECT_TRUE(Find<Game::SunBurnSalveBehaviour>()._particle->isEmitting()) << "the squeeze animation starts the flow";
  Up(ScreenCentre());
  // One frame lets the release be handled before the bar and the haptic count are read as the
  // values that must not change.
  Frame();
  const float held = BarFill();
  const int released = PatternCount(HapticTypes::SoftImpact);
  Run(0.5);
  EXPECT_FLOAT_EQ(BarFill(), held);
  EXPECT_EQ(PatternCount(HapticTypes::SoftImpact), released);
  EXPECT_FALSE(Find<Game::SunBurnSalveBehaviour>()._particle->isEmitting());

  // Held to the end: the stage ends under the finger, and the haptic ends with it.
  Down(ScreenCentre());
  ASSERT_TRUE(RunUntil([&] { return reports.size() == 4; }, 4));
  EXPECT_EQ(reports, (std::vector<std::string>{"stage", "50", "stage", "50"}));
  const int atEnd = PatternCount(HapticTypes::SoftImpact);
  // The finger is still down here, so a haptic that stopped only on release would go on and raise
  // the count.
  Run(0.6);
  EXPECT_EQ(PatternCount(HapticTypes::SoftImpact), atEnd);
  Up(ScreenCentre());
}

TEST_F(SunBurnTest, ABandageDragTurnsTheRollByAtMostItsLimitPerEventAndMovesAFixedStep) {
  Start();
  auto& bandage = Find<Game::SunBurnBandageBehaviour>();
  // The handler is called directly, without a press. Both targets get known values first, and the
  // checks compare only how far each event moves them.
  bandage._targetAngle = {0.0f, 0.0f, 0.0f};
  bandage._targetHorizontal = {30.0f, 0.0f, 0.0f};
  // One drag is small and one large. A delta of 5 turns the roll by 5 * 1.2 = 6 degrees if the
  // limit is not below 5, while 100 is cut to the limit before the factor. The sideways step is
  // the same for both.
  for (const float dx : {5.0f, 100.0f}) {
    engine::PointerEventData data;
    data.delta = {dx, 0.0f};
    const engine::Vector3 angle = bandage._targetAngle;
    const float x = bandage._targetHorizontal.x;
    bandage.BandageHorizontal(data);
    EXPECT_FLOAT_EQ(bandage._targetAngle.x - angle.x, std::min(dx, settings.bandage._maxDeltaValue) * 1.2f) << dx;
    EXPECT_NEAR(bandage._targetHorizontal.x - x, settings.bandage._stepValue * settings.bandage._moveSpeed, 1e-5f)
        << "normalised: the same step for any size of drag";
  }
}

TEST_F(SunBurnTest, TheScriptedPlayerWinsWithTwoPaidStagesAndTheLastThenFinishesOneAndAHalfSecondsLater) {
  Start();
  clinic::autoplay::SunBurnPlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  // Adds any stage counted after the last score, which would then stand behind the "100" and break
  // the expected order. When the order is right, it adds nothing.
  NoteStages();
  EXPECT_EQ(reports, (std::vector<std::string>{"stage", "50", "stage", "50", "stage", "100"}))
      << "the last stage adds no 50; the end-game score comes with the finish";
  EXPECT_EQ(PatternCount(HapticTypes::Success), 1);
  EXPECT_TRUE(manager->MiniGameCamera()->GetComponent<engine::Animator>()->WasTriggerSet("Finish"));
  Run(0.25);
  EXPECT_TRUE(Patient()._animator->WasTriggerSet("Finish")) << "0.2 s after the last stage";
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 3));
  EXPECT_NEAR(delayedTimes[0] - closingTimes[0], 1.5, 0.05);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
}

// The stage bar: a segment lit per stage, fewer segments light nothing more, hidden with the
// in-game interface off but still advancing.
struct BarCase {
  const char* what;
  int segments;
  bool interface;
};

// Lets the test framework print a case by its description when it fails.
std::ostream& operator<<(std::ostream& out, const BarCase& c) { return out << c.what; }

class SunBurnStageBarTest : public SunBurnTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(SunBurnStageBarTest, EachStageLightsTheNextSegmentWhileOneIsLeft) {
  const BarCase& c = GetParam();
  settings.stageBarSegments = c.segments;
  MiniGameSystem::GameData::GameConfig::SetInGameUiEnabled(c.interface);
  Start();
  EXPECT_EQ(Object(Names::StageBar).activeSelf(), c.interface);
  // The animators are collected before play because the manager's own list is used up as stages
  // end, and afterwards it could no longer tell which segments to check.
  std::vector<engine::Animator*> segments;
  for (int i = 0; i < c.segments; ++i)
    segments.push_back(
        Object(std::string(Names::StageBarSegment) + std::to_string(i)).GetComponent<engine::Animator>());
  clinic::autoplay::SunBurnPlayer player;
  ASSERT_TRUE(PlayUntilDone(player));
  for (int i = 0; i < c.segments; ++i) EXPECT_TRUE(segments[static_cast<std::size_t>(i)]->enabled()) << i;
  // Three stages use up three segments. With two, the list is already empty at the last stage,
  // which must pass without lighting anything.
  EXPECT_TRUE(manager->_barAnimators.empty());
  // The switch is static and outlives this test's game, so it is turned back on for the tests that
  // follow.
  MiniGameSystem::GameData::GameConfig::SetInGameUiEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Bars, SunBurnStageBarTest,
                         ::testing::Values(BarCase{"three segments, shown", 3, true},
                                           BarCase{"two segments: the last stage lights nothing", 2, true},
                                           BarCase{"interface off: hidden, still advancing", 3, false}),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                           // The descriptions hold spaces and punctuation, which are not allowed
                           // in test names, so the index is used.
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace sun_burn_test
