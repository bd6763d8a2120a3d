// PrescriptionMaster: the scripted player's win over both pages with the
// flow's haptics through the switch or not, a page failed by the edge or by
// paint outside its shape (still paid and reported), one verdict per page
// even when the edge is touched while a success is being confirmed, and the
// pencil's drawing haptic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/PlayerFinger.h"
#include "app/autoplay/PrescriptionMasterPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/prescription_master/DrawingCorrectionChecker.h"
#include "minigames/prescription_master/PencilController.h"
#include "minigames/prescription_master/PrescriptionMasterMinigameManager.h"
#include "minigames/prescription_master/PrescriptionMasterTemplate.h"
#include "platform/anim/Animator.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace prescription_master_test {
namespace {

namespace PM = MiniGames::PrescriptionMaster_Minigame;
namespace Game = PM::PrescriptionMasterScripts;
namespace Names = PM::PrescriptionMasterNames;
using engine::Vector2;
using engine::sdk::HapticTypes;
using MiniGameSystem::GameData::MiniGameTypes;

class PrescriptionMasterTest : public clinic::testing::HostedGameFixture<Game::PrescriptionMasterMinigameManager> {
 protected:
  PM::PrescriptionMasterSettings settings;
  std::vector<bool> verdicts;
  int edgeTouches = 0;

  void Start() {
    HostedGameFixture::Start(MiniGameTypes::Prescription, PM::PrescriptionMasterTemplate(settings));
    Checker().OnUserFinishedDrwaing.Add([this](bool success) { verdicts.push_back(success); });
    Pencil().PenEdgeCollision.Add([this](bool) { ++edgeTouches; });
    Frame();
  }
  engine::GameObject& Object(std::string_view name) { return *clinic::autoplay::PlayerFinger::FindUnder(*root, name); }
  engine::Animator& AnimatorOf(std::string_view name) { return *Object(name).GetComponent<engine::Animator>(); }
  Game::DrawingCorrectionChecker& Checker() { return Find<Game::DrawingCorrectionChecker>(); }
  Game::PencilController& Pencil() { return Find<Game::PencilController>(); }
  void WaitForThePencil() {
    ASSERT_TRUE(RunUntil([&] { return Pencil().Following(); }, 5));
  }
  // The finger held down and moved by `step` each frame, `frames` times; it stays down.
  Vector2 HoldAndMove(Vector2 step, int frames) {
    Vector2 at = ScreenCentre();
    Down(at);
    Frame();
    for (int i = 0; i < frames; ++i) {
      at += step;
      Move(at);
      Frame();
    }
    return at;
  }
};

TEST_F(PrescriptionMasterTest, TheScriptedPlayerWritesBothPrescriptionsAndTheFlowsHapticsPlayWithVibrationOff) {
  MiniGameSystem::Managers::GameDataManager::Instance()->OnVibrationButtonClicked();
  Start();
  clinic::autoplay::PrescriptionMasterPlayer player;
  ASSERT_TRUE(PlayUntilDone(player, 60));
  EXPECT_FALSE(player.GaveUp());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 15));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(verdicts, (std::vector<bool>{true, true}));
  EXPECT_EQ(scored, (std::vector<int>{80, 80}));
  EXPECT_TRUE(AnimatorOf(Names::FirstPatient).WasTriggerSet("Success"));
  EXPECT_TRUE(AnimatorOf(Names::SecondPatient).WasTriggerSet("Success"));
  EXPECT_TRUE(AnimatorOf(Names::Doctor).WasTriggerSet("DoctorOutro"));
  EXPECT_FALSE(Object(Names::SecondPatient).activeSelf()) << "the second patient has left";
  EXPECT_EQ(Haptics().Patterns(),
            (std::vector<HapticTypes>{HapticTypes::Success, HapticTypes::Success, HapticTypes::Warning}));
  EXPECT_TRUE(Transients().empty()) << "the pencil's drawing haptic obeys the switch";
  EXPECT_EQ(edgeTouches, 0);
}

TEST_F(PrescriptionMasterTest, APageGetsOneVerdictEvenWhenTheEdgeIsTouchedWhileItsSuccessIsConfirmed) {
  settings.pages[0].shapeDrawTreshold = 0.0f;  // the first touch of the shape is a success
  settings.checker._confirmSeconds = 1.0f;
  Start();
  WaitForThePencil();
  HoldAndMove({-20.0f, 0.0f}, 30);  // straight into the left edge, before the confirmation
  ASSERT_GT(edgeTouches, 0);
  Run(2.0);
  EXPECT_EQ(verdicts, std::vector<bool>{true});
  EXPECT_EQ(scored, std::vector<int>{80});
  EXPECT_TRUE(AnimatorOf(Names::FirstPatient).WasTriggerSet("Success"));
  EXPECT_FALSE(AnimatorOf(Names::FirstPatient).WasTriggerSet("Fail"));
  EXPECT_EQ(Checker().UpdateCounter(), 1) << "the second page is judged with its own counters";
  EXPECT_EQ(Checker()._shapeDrawTreshold, settings.pages[1].shapeDrawTreshold);
}

// Ways to spoil the first page: the pencil moved this way from where it comes in.
struct FailCase {
  std::string name;
  Vector2 step;
  int frames;
  float outsideDrawTreshold;
  bool byTheEdge;
};

class PrescriptionMasterFailTest : public PrescriptionMasterTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(PrescriptionMasterFailTest, AFailedPageIsStillPaidAndReportedAndThePatientIsUnhappy) {
  settings.pages[0].outsideDrawTreshold = GetParam().outsideDrawTreshold;
  Start();
  WaitForThePencil();
  HoldAndMove(GetParam().step, GetParam().frames);
  Run(0.5);
  EXPECT_EQ(verdicts, std::vector<bool>{false});
  EXPECT_EQ(edgeTouches > 0, GetParam().byTheEdge);
  EXPECT_EQ(scored, std::vector<int>{80});
  EXPECT_TRUE(AnimatorOf(Names::FirstPatient).WasTriggerSet("Fail"));
  EXPECT_EQ(Haptics().Patterns(), std::vector<HapticTypes>{HapticTypes::Failure});
  EXPECT_FALSE(Pencil().Following()) << "the pencil is taken from the player";
}

INSTANTIATE_TEST_SUITE_P(Ways, PrescriptionMasterFailTest,
                         ::testing::Values(FailCase{"TheEdge", {-20.0f, 0.0f}, 30, 1000.0f, true},
                                           FailCase{"PaintOutsideTheShape", {0.0f, -20.0f}, 12, 3.0f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PrescriptionMasterTest, ThePencilTapsOnlyOnceItsTargetHasMovedAHundredthOfAUnit) {
  Start();
  WaitForThePencil();
  // 0.00025 units a pixel: 36 px is 0.009, short of the step; 8 px more passes it.
  HoldAndMove({4.0f, 0.0f}, 9);
  EXPECT_TRUE(Transients().empty());
  Vector2 at = ScreenCentre() + Vector2{36.0f, 0.0f};
  for (int i = 0; i < 2; ++i) {
    at.x += 4.0f;
    Move(at);
    Frame();
  }
  ASSERT_EQ(Transients().size(), 1u);
  EXPECT_GE(Transients()[0].first, 0.3f);
  EXPECT_LE(Transients()[0].first, 0.4f);
}

}  // namespace
}  // namespace prescription_master_test
