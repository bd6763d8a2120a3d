// StethoscopeMaster: the T-shirt lifted by upward drags with its haptics and
// hint hand, the listening bar that starts over when the chest piece is lifted
// early, the organ scores, a scene short of score labels, and the scripted
// player's win.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/autoplay/PlayerFinger.h"
#include "app/autoplay/StethoscopeMasterPlayer.h"
#include "minigames/stethoscope_master/StethoscopeBehaviour.h"
#include "minigames/stethoscope_master/StethoscopeController.h"
#include "minigames/stethoscope_master/StethoscopeMasterGameplayManager.h"
#include "minigames/stethoscope_master/StethoscopeMasterTemplate.h"
#include "minigames/stethoscope_master/StethoscopeMinigameManager.h"
#include "minigames/stethoscope_master/TshirtBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace stethoscope_master_test {
namespace {

namespace SM = MiniGames::StethoscopeMaster_Minigame;
namespace Game = SM::StethoscopeMasterScripts;
namespace Names = SM::StethoscopeMasterNames;
using Player = clinic::autoplay::StethoscopeMasterPlayer;
using engine::Vector2;
using engine::Vector3;

// Plays the hosted game either through its scripted player or through the test's own finger, and
// checks scores, haptics and the state of named scene objects. The helpers follow the order of
// play: Start builds the scene from the settings, LiftShirt clears the way and waits for the
// stethoscope, and PressOnto then steers the chest piece to a point. Expected values come from the
// same settings the template was built with, so a tuning change moves both together.
class StethoscopeMasterTest : public clinic::testing::HostedGameFixture<Game::StethoscopeMinigameManager> {
 protected:
  // Handed to the template in Start, so a test that wants other values has to change them before
  // that call.
  SM::StethoscopeMasterSettings settings;

  void Start() {
    // The base is named because this Start hides it; an unqualified call with arguments would not
    // compile.
    HostedGameFixture::Start(MiniGameSystem::GameData::MiniGameTypes::StethoscopeMaster,
                             SM::StethoscopeMasterTemplate(settings));
    Frame();
  }
  // The result is dereferenced unchecked: the name must exist under the root.
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  Game::StethoscopeMasterGameplayManager& Flow() { return Find<Game::StethoscopeMasterGameplayManager>(); }
  // Blend shape weight 0 is the shirt down, 100 the shirt fully lifted.
  float Lift() { return Object(Names::Tshirt).GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0); }
  float BarFill() {
    return Object(Names::LoadingBar)
        .GetComponent<engine::SpriteRenderer>()
        ->material()
        .GetFloat(MiniGames::Common::FillProperty);
  }
  float BarScale() { return Object(Names::LoadingBar).transform().localScale().x; }
  // A point counts as heard once its collider is switched off; points are numbered from 0.
  bool Heard(int point) {
    return !Object(std::string(Names::BeatingPoint) + std::to_string(point))
                .GetComponent<engine::Collider>()
                ->enabled();
  }
  // Picks out one kind of haptic by exact float equality, so both arguments should be the very
  // settings the game plays, not computed values.
  std::vector<std::pair<float, float>> TransientsOf(float intensity, float sharpness) {
    std::vector<std::pair<float, float>> taps;
    for (const auto& tap : Transients())
      if (tap.first == intensity && tap.second == sharpness) taps.push_back(tap);
    return taps;
  }

  // Upward drags that lift the shirt all the way, then the stethoscope's arrival.
  void LiftShirt() {
    // Up divided by the step size is the finger travel for a full lift. The extra 20 makes up for
    // the whole-number division: a travel of 390 gives 410 / 20 = 20 drags, or 400 pixels, where
    // 390 / 20 would stop at 380.
    const int pixels = static_cast<int>(Game::TshirtBehaviour::Up / settings.tshirt._stepSize) + 20;
    std::vector<Vector2> up(static_cast<std::size_t>(pixels / 20), Vector2{0.0f, 20.0f});
    DragsFromCentre(up);
    // The drags may overshoot, so exactly 100 also shows that the lift is clamped. A failure here
    // leaves only this helper, not the calling test.
    ASSERT_FLOAT_EQ(Lift(), 100.0f);
    Run(settings.stethoscope._enterSeconds + 0.5);
  }
  // A finger down (the chest piece pressed on), then drags that bring it over the point.
  Vector2 PressOnto(int point) {
    Vector2 at = ScreenCentre();
    Down(at);
    Frame();
    const Vector3 goal = settings.points[static_cast<std::size_t>(point)];
    for (int i = 0; i < 40; ++i) {
      // Read again on every pass, since the target moves with the finger.
      const Vector3 target = Object("ChestPieceTarget").transform().position();
      // Turns the remaining world distance into finger pixels.
      const Vector2 step = (Vector2{goal.x, goal.y} - Vector2{target.x, target.y}) / settings.stethoscopeDrag._stepSize;
      if (glm::length(step) < 1.0f) break;
      // Only a quarter of the way per frame, to close in without overshooting. If the target
      // follows exactly, 80 pixels shrink to 60, 45 and so on, and fall below 1 after 16 moves;
      // the loop gives up after 40.
      at += step * 0.25f;
      Move(at);
      Frame();
    }
    return at;
  }
};

TEST_F(StethoscopeMasterTest, TheScriptedPlayerHearsFourPointsThreeStagesPayAndTheGameClosesTwoSecondsLater) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_EQ(closingTimes.size(), 1u);
  EXPECT_EQ(scored, (std::vector<int>{50, 50, 50, 100})) << "three beats pay 50, the end pays its 100";
  // regex_match needs the whole text to fit, so only 8/10, 9/10 and 10/10 pass.
  const std::regex rate("(8|9|10)/10");
  for (const auto& label : Flow()._organScores) {
    EXPECT_TRUE(std::regex_match(label->text, rate)) << label->text;
    EXPECT_NEAR(label->color.g, 0.8f, 1e-6f);
    EXPECT_EQ(label->color.r, 0.0f);
  }
  EXPECT_TRUE(Object(Names::Doctor).GetComponent<engine::Animator>()->WasTriggerSet("Clap"));
  EXPECT_TRUE(Object(Names::Patient).GetComponent<engine::Animator>()->WasTriggerSet("Clap"));
  EXPECT_TRUE(manager->MiniGameCamera()->GetComponent<engine::Animator>()->WasTriggerSet("Close"));
  // The player is done before the delayed close, and the shirt and stethoscope are checked only
  // after this wait.
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 4));
  EXPECT_GE(delayedTimes[0] - closingTimes[0], 2.0 - 1e-3);
  EXPECT_FLOAT_EQ(Lift(), 0.0f) << "the shirt came down";
  EXPECT_GT(Object(Names::Stethoscope).transform().position().x, 4.9f) << "the stethoscope went";
}

TEST_F(StethoscopeMasterTest, SwipingDownLowersTheShirtAndOnlyNewHeightPlaysAHaptic) {
  Start();
  const float step = 20.0f * settings.tshirt._stepSize;
  Vector2 at = ScreenCentre();
  Down(at);
  Frame();
  // A quarter of a second between drags, so the haptic lock of one does not hide the next.
  for (const float dy : {20.0f, -20.0f, 20.0f, 20.0f}) {
    at.y += dy;
    Move(at);
    Run(0.25);
  }
  // The four drags bring the shirt to heights of 1, 0, 1 and 2 steps; only the first and the last
  // are new maxima.
  EXPECT_FLOAT_EQ(Lift(), 2.0f * step);
  EXPECT_EQ(TransientsOf(settings.tshirt._hapticIntensity, settings.tshirt._hapticSharpness).size(), 2u)
      << "up: one; down and up again to where it was: none; further up: one";
}

struct HandCase {
  const char* what;
  double dragAt;  // seconds after the start; negative for no drag
  bool shownAtTwoSeconds;
};

class HintHandTest : public StethoscopeMasterTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HintHandTest, TheHintHandShowsUntilTheFirstDrag) {
  const HandCase& c = GetParam();
  Start();
  if (c.dragAt >= 0) {
    Run(c.dragAt);
    DragsFromCentre({{0, 10}});
  }
  // Runs up to two seconds after the start, whatever the drag's own frames have used.
  Run(2.0 - Now());
  EXPECT_EQ(Object(Names::TutorialHand).activeSelf(), c.shownAtTwoSeconds);
  Run(1.0);
  // A drag at 1.7 leaves the hand still visible at 2.0, but it must be gone by 3.0.
  EXPECT_EQ(Object(Names::TutorialHand).activeSelf(), c.dragAt < 0) << "once dragged, it is gone for good";
}

INSTANTIATE_TEST_SUITE_P(Hands, HintHandTest,
                         ::testing::Values(HandCase{"no drag", -1.0, true},
                                           HandCase{"a drag after it showed", 1.7, true},
                                           HandCase{"a drag before it showed", 0.3, false}),
                         [](const ::testing::TestParamInfo<HandCase>& info) {
                           // Named by index because the descriptions contain spaces, which test
                           // names do not allow.
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(StethoscopeMasterTest, LiftingTheChestPieceOffEarlyResetsTheBarAndTheNextTouchTakesTheFullTwoSeconds) {
  Start();
  LiftShirt();
  Vector2 at = PressOnto(0);
  // The fill dropping below 1 is the sign that listening has begun.
  ASSERT_TRUE(RunUntil([&] { return BarFill() < 1.0f; }, 1.0)) << "listening started";
  Run(1.0);
  EXPECT_FALSE(Heard(0));
  Up(at);
  Run(0.4);
  EXPECT_FLOAT_EQ(BarFill(), 1.0f) << "the bar is full again";
  EXPECT_FLOAT_EQ(BarScale(), 0.0f) << "and hidden";
  // A baseline: the later checks compare with this count, so beats from the first listen do not
  // matter.
  const auto beatsBefore = TransientsOf(settings.listening._beatIntensity, settings.listening._beatSharpness).size();
  Run(1.0);
  EXPECT_EQ(TransientsOf(settings.listening._beatIntensity, settings.listening._beatSharpness).size(), beatsBefore)
      << "the heartbeats of the cancelled listen do not come";

  Down(at);
  // Taken at the touch, before the bar starts to move, so the time measured includes that wait and
  // only a lower bound can be checked.
  const double pressed = Now();
  ASSERT_TRUE(RunUntil([&] { return BarFill() < 1.0f; }, 1.0));
  // The result is not checked here; the score below shows that the point was heard.
  RunUntil([&] { return Heard(0); }, 3.0);
  EXPECT_GE(Now() - pressed, settings.listening._listenSeconds) << "a full two seconds again";
  EXPECT_EQ(TransientsOf(settings.listening._beatIntensity, settings.listening._beatSharpness).size() - beatsBefore, 4u)
      << "two double heartbeats";
  EXPECT_TRUE(Object(std::string(Names::BeatingPoint) + "1").activeSelf()) << "the next point shows";
  EXPECT_EQ(scored, std::vector<int>{50});
}

TEST_F(StethoscopeMasterTest, ASceneShortOfScoreLabelsLogsTheMissingOneAndStillEnds) {
  Start();
  // Leaves three labels for four points, so the last point finds none; the player still has to
  // reach the close.
  Flow()._organScores.pop_back();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_EQ(closingTimes.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no score label for point 4 of 3"));
}

}  // namespace
}  // namespace stethoscope_master_test
