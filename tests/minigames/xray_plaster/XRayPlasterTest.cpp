// XRayPlaster: the scripted player's win on the patient the selected rewarded
// item chooses, the scan's count of physics steps over the fracture spot, and
// the bandage roll that stops at each stop point until tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/PlayerFinger.h"
#include "app/autoplay/XRayPlasterPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/xray_plaster/Controller.h"
#include "minigames/xray_plaster/PlasterController.h"
#include "minigames/xray_plaster/XRayDeviceTrigger.h"
#include "minigames/xray_plaster/XRayPlasterMiniGameManager.h"
#include "minigames/xray_plaster/XRayPlasterTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace xray_plaster_test {
namespace {

namespace XP = MiniGames::XRayPlaster_Minigame;
namespace Game = XP::XRayPlasterScripts;
namespace Names = XP::XRayPlasterNames;
using engine::sdk::HapticTypes;
using MiniGameSystem::GameData::MiniGameTypes;
using Player = clinic::autoplay::XRayPlasterPlayer;

// Hosts the game on a scene built from settings and drives it in three ways: by the scripted
// player from start to win, by calling the scan trigger's handler directly, and by taps on the
// bandage roll. The scan comes first, the roll appears after a delay, and the finished plaster
// closes the game. Tests read progress from blend shapes, active flags, animator triggers and the
// lists recorded by the base fixture. Changes to settings or to the selected item must come before
// the game is hosted, so they go ahead of Start or through its argument.
class XRayPlasterTest : public clinic::testing::HostedGameFixture<Game::XRayPlasterMiniGameManager> {
 protected:
  XP::XRayPlasterSettings settings;

  // With -1 the item data is left untouched. Otherwise both items are written, so that exactly one
  // of the two is selected: 1 makes item 0 unlocked and item 1 selected.
  void Start(int selectedRewardedItem = -1) {
    using MiniGameSystem::Managers::GameDataManager;
    using Status = MiniGameSystem::GameData::ItemStatus;
    if (selectedRewardedItem >= 0) {
      for (int item = 0; item < 2; ++item)
        GameDataManager::SetRewardedItemData(MiniGameTypes::XRayPlaster, item,
                                             item == selectedRewardedItem ? Status::Selected : Status::Unlock);
    }
    HostedGameFixture::Start(MiniGameTypes::XRayPlaster, XP::XRayPlasterTemplate(settings));
    Frame();
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  // Both characters have a child with the same name, such as the finished plaster, so a search
  // from root could return the wrong patient's.
  engine::GameObject& Under(std::string_view parent, std::string_view name) {
    return *clinic::autoplay::PlayerFinger::FindUnder(Object(parent), name);
  }
  engine::Animator& AnimatorOf(std::string_view name) { return *Object(name).GetComponent<engine::Animator>(); }
  // Counts down: 100 is a scan not yet begun and 0 a complete one.
  float Bar() { return Object(Names::Bar).GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0); }
  engine::spline::SplineFollower& Roll() { return *Object(Names::Roll).GetComponent<engine::spline::SplineFollower>(); }
  // Asks about the whole hierarchy, since the prompt is also out of sight when a parent is
  // inactive.
  bool Prompted() { return Object(Names::TapPrompt).activeInHierarchy(); }
};

// One selection and the patient it must lead to. The name becomes the suffix of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct PatientCase {
  std::string name;
  int selected;  // -1: none
  bool rewarded;
};

class XRayPlasterPatientTest : public XRayPlasterTest, public ::testing::WithParamInterface<PatientCase> {};

// Item 1 brings the rewarded character, while item 0 and no selection both bring the standard one.
TEST_P(XRayPlasterPatientTest, TheScriptedPlayerPlastersTheChosenPatientAndTheGameEndsOneAndAHalfSecondsLater) {
  Start(GetParam().selected);
  const std::string_view chosen = GetParam().rewarded ? Names::RewardedCharacter : Names::StandardCharacter;
  const std::string_view other = GetParam().rewarded ? Names::StandardCharacter : Names::RewardedCharacter;
  EXPECT_TRUE(Object(chosen).activeSelf());
  EXPECT_FALSE(Object(other).activeSelf());

  Player player;
  // Held weakly, so the wait can test whether the object still exists before it reads the flag.
  const engine::Weak<engine::GameObject> finished(&Under(chosen, Names::FinishedPlaster));
  ASSERT_TRUE(RunUntil([&] { return finished && finished->activeSelf(); }, 60, &player));
  // The finish delay is measured from the frame on which the plaster appears, so that moment is
  // caught before the player goes on.
  const double plasteredAt = Now();
  ASSERT_TRUE(PlayUntilDone(player, 5));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  ASSERT_EQ(closingTimes.size(), 1u);
  // Two frames of slack, because both times are taken on whole frames.
  EXPECT_NEAR(closingTimes[0] - plasteredAt, settings.flow._finishDelay, 2 * FrameTime);
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, std::vector<int>{settings.endGameScore});
  // The patient who was not chosen has a plaster of its own, which must stay hidden.
  EXPECT_FALSE(Under(other, Names::FinishedPlaster).activeSelf());
  EXPECT_TRUE(AnimatorOf(chosen).WasTriggerSet("Walk"));
  EXPECT_TRUE(AnimatorOf(chosen).WasTriggerSet("Finish"));
  EXPECT_TRUE(AnimatorOf(Names::Camera).WasTriggerSet("Finish"));
  EXPECT_TRUE(manager->HideRestartButton());
}

INSTANTIATE_TEST_SUITE_P(Selections, XRayPlasterPatientTest,
                         ::testing::Values(PatientCase{"NoneSelected", -1, false}, PatientCase{"FirstItem", 0, false},
                                           PatientCase{"SecondItem", 1, true}),
                         [](const auto& info) { return info.param.name; });

// The handler of the device's trigger, fed by hand: each step over the spot fills the bar by 1/N,
// steps with anything else and steps after leaving do not undo it, and the N-th ends the scan.
TEST_F(XRayPlasterTest, TheScanFillsByOneStepInNOverTheSpotAndEndsAtTheNth) {
  // Four steps give bar values that are easy to follow, 25 for each. It has to be set before Start
  // builds the scene.
  settings.flow._xRayTriggerStayFrameTargetCount = 4;
  Start();
  auto& trigger = Find<Game::Triggers::XRayDeviceTrigger>();
  engine::Collider& spot = *Object(Names::TargetSpot).GetComponent<engine::Collider>();
  engine::Collider& elsewhere = *Object(Names::XRayTouchArea).GetComponent<engine::Collider>();
  // The second step touches something else. The bar must hold at 75 there, neither filling nor
  // starting again, so the values run 75, 75, 50, 25.
  const std::vector<engine::Collider*> steps{&spot, &elsewhere, &spot, &spot};
  const std::vector<float> bars{75.0f, 75.0f, 50.0f, 25.0f};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    trigger.TriggerStay(*steps[i]);
    Frame();
    EXPECT_FLOAT_EQ(Bar(), bars[i]) << "step " << i;
  }
  EXPECT_TRUE(Object(Names::TargetSpot).activeSelf());
  // Three of the four steps have counted by now, so the spot stays active and the scan open.
  EXPECT_FALSE(Find<Game::Controller>().XRayCounterFull());
  // The fourth step over the spot, and the fifth call in all: calls with the other collider do not
  // count.
  trigger.TriggerStay(spot);
  Frame();
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  EXPECT_TRUE(Find<Game::Controller>().XRayCounterFull());
  EXPECT_FALSE(Object(Names::TargetSpot).activeSelf());
  EXPECT_FALSE(Object(Names::XRayTouchArea).activeSelf());
  EXPECT_TRUE(AnimatorOf(Names::StandardCharacter).WasTriggerSet("Walk"));
  EXPECT_TRUE(AnimatorOf(Names::Camera).WasTriggerSet("BandageStart"));
  EXPECT_TRUE(AnimatorOf(Names::TargetDetect).WasTriggerSet("Tick"));
  EXPECT_TRUE(scored.empty()) << "the scan reports nothing";

  // The bandage starts 1.4 s after the scan.
  Run(settings.flow._plasterStartDelay - 0.1);
  EXPECT_FALSE(Object(Names::Roll).activeSelf());
  Run(0.2);
  EXPECT_TRUE(Object(Names::Roll).activeSelf());
  EXPECT_EQ(Haptics().Patterns().back(), HapticTypes::Success);
}

// A scene that asks for no steps at all would divide by zero and never end the scan: the first step ends it.
TEST_F(XRayPlasterTest, AScanOfNoStepsEndsAtTheFirstStepOverTheSpot) {
  settings.flow._xRayTriggerStayFrameTargetCount = 0;
  Start();
  Find<Game::Triggers::XRayDeviceTrigger>().TriggerStay(*Object(Names::TargetSpot).GetComponent<engine::Collider>());
  Frame();
  EXPECT_TRUE(Find<Game::Controller>().XRayCounterFull());
  // A bar worked out by dividing by zero would be infinite or not a number, and either would fail
  // this comparison.
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
}

TEST_F(XRayPlasterTest, TheRollIgnoresTapsWhileRollingAndRollsOnWithAHeavyTapWhenStopped) {
  Start();
  Player player;
  // The player does the scan and is then no longer passed on, so nobody taps the roll but this
  // test.
  ASSERT_TRUE(RunUntil([&] { return player.CurrentPhase() == Player::Phase::Bandage; }, 30, &player));
  // Past 0.05 the roll is surely under way, and the missing prompt shows that it has not yet
  // reached a stop point.
  ASSERT_TRUE(RunUntil([&] { return Roll().gameObject().activeInHierarchy() && Roll().Percent() > 0.05; }, 5));
  ASSERT_FALSE(Prompted());
  // Counted from here, because earlier play may already have given heavy impacts.
  const int heavy = PatternCount(HapticTypes::HeavyImpact);
  TapOn(Object(Names::Roll));
  // A tap during rolling must neither stop the roll nor speed it up, and it gives no haptic.
  EXPECT_EQ(Roll().followSpeed, settings.plaster._followerSpeed);
  EXPECT_EQ(PatternCount(HapticTypes::HeavyImpact), heavy);

  ASSERT_TRUE(RunUntil([&] { return Prompted(); }, 5));
  // Stopping means a follow speed of zero. The follower stays where it is on the spline, and the
  // tap only has to restore the speed.
  EXPECT_EQ(Roll().followSpeed, 0.0f);
  EXPECT_EQ(Haptics().Patterns().back(), HapticTypes::Failure);
  const double waitingAt = Roll().Percent();
  Run(0.5);
  // Compared exactly, since a roll at speed zero must not creep at all.
  EXPECT_EQ(Roll().Percent(), waitingAt) << "the roll waits for the tap";
  TapOn(Object(Names::Roll));
  EXPECT_EQ(Roll().followSpeed, settings.plaster._followerSpeed);
  EXPECT_FALSE(Prompted());
  EXPECT_EQ(PatternCount(HapticTypes::HeavyImpact), heavy + 1);
  Run(0.3);
  EXPECT_GT(Roll().Percent(), waitingAt);
  const auto* roll = Object(Names::Roll).GetComponent<engine::SkinnedMeshRenderer>();
  // The weight follows the path in percent: at 0.3 of the spline it is about 30. The tolerance of
  // 2 allows for a mesh updated a frame apart from the follower.
  EXPECT_NEAR(roll->GetBlendShapeWeight(0), Roll().Percent() * 100.0, 2.0) << "the roll unwinds as it goes";
}

}  // namespace
}  // namespace xray_plaster_test
