// The stage chain as each game's named classes run it: the level picked for an
// index, stages one after the other with the game's reports, camera triggers and
// haptics, the tutorial hint, and what a finished or discarded run ignores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/gamedata/GameDataManager.h"
#include "minigames/baby_detector/BabyDetectorChain.h"
#include "minigames/fever_drop/FeverDropChain.h"
#include "minigames/hand_cleaning/HandCleaningChain.h"
#include "minigames/stage_based/CameraRotator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace stage_test {
namespace {

namespace SB = MiniGames::StageBased;
using engine::GameObject;
using engine::sdk::HapticTypes;

// Small stage chains are built from each game's own manager, gameplay and level classes, with
// stages that end only when a test says so. Build wires the objects under an inactive root, and
// Activate then makes the host's calls, which start the first stage. A stage's Finish reaches the
// level, which starts the next stage after a delay or, after the last one, ends the gameplay. The
// tests watch that path through start counts, score reports, camera triggers, haptics and the log.
// Separate tests cover the choice of a level by index and the camera's yaw.
struct PositionCase {
  int index;
  int count;
  int position;
};

class LevelPositionTest : public ::testing::TestWithParam<PositionCase> {};

// The bitwise AND of index and count is used if it is below count, otherwise the remainder. For 2
// of 3 the AND is 2 and stands; for 3 of 2 it is 2, not below count, so the remainder 1 is taken.
// For 1 of 2 the AND is 0, so position 0 comes out although the index itself is in range.
TEST_P(LevelPositionTest, IndexAndCountWhileBelowCountElseTheRemainder) {
  const PositionCase c = GetParam();
  EXPECT_EQ(SB::StageGameplay::LevelPosition(c.index, c.count), c.position);
}

// A negative index still lands in the list: -1 AND 3 is 3, and the remainder is taken as 2, not as
// the -1 that the C++ operator gives. A count of zero gives -1 for any index, meaning no level.
INSTANTIATE_TEST_SUITE_P(Table, LevelPositionTest,
                         ::testing::Values(PositionCase{0, 1, 0}, PositionCase{0, 3, 0}, PositionCase{2, 1, 0},
                                           PositionCase{4, 1, 0}, PositionCase{1, 2, 0}, PositionCase{2, 3, 2},
                                           PositionCase{5, 4, 1},  // 5 AND 4 is 4: wraps
                                           PositionCase{1, 1, 0}, PositionCase{3, 2, 1}, PositionCase{-1, 3, 2},
                                           PositionCase{0, 0, -1}, PositionCase{7, 0, -1}));

// A stage whose end the test decides.
class TestStage : public SB::StageBase {
 public:
  int starts = 0;
  // Only counts, so the stage stays open until Finish is called, and a second start would show as
  // 2.
  void StartStage() override { ++starts; }
  void Finish() { CompleteStage(); }
};

// Plain pointers into the world, which owns the objects; they are no longer valid once the root is
// destroyed. Stages and tutors run in parallel, so tutors[i] belongs to stages[i]. The level is
// the first one built and stays null when there are none.
struct Chain {
  GameObject* root = nullptr;
  MiniGameSystem::MiniGameManager* manager = nullptr;
  SB::StageGameplay* gameplay = nullptr;
  SB::StageLevel* level = nullptr;
  engine::Animator* camera = nullptr;
  std::vector<TestStage*> stages;
  std::vector<GameObject*> tutors;
};

class StageChainTest : public clinic::testing::TestWorld {
 protected:
  std::vector<std::string> reports;  // "score 50", in order

  void SetUp() override {
    // Exists before each test's Build, so it is ready when a game's manager is activated.
    world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
  }

  template <class Manager, class Gameplay, class Level>
  Chain Build(int stageCount, int levelCount = 1) {
    Chain c;
    c.root = &world.CreateObject("Game");
    // Inactive while it is being built, so that no component starts before its lists and pointers
    // are filled in.
    c.root->SetActive(false);
    auto& manager = c.root->AddComponent<Manager>();
    c.manager = &manager;
    auto& gameplay = world.CreateObject("Gameplay", &c.root->transform()).template AddComponent<Gameplay>();
    manager._gameplay = &gameplay;
    c.gameplay = &gameplay;
    auto controller = std::make_shared<engine::AnimatorController>("Camera");
    // The first stage has no trigger: Stage2 and Stage3 belong to the moves into the second and
    // third.
    controller->AddTrigger("Stage2").AddTrigger("Stage3");
    c.camera = &world.CreateObject("Camera", &c.root->transform()).AddComponent<engine::Animator>(controller);
    for (int l = 0; l < levelCount; ++l) {
      auto& level =
          world.CreateObject("Level" + std::to_string(l), &c.root->transform()).template AddComponent<Level>();
      gameplay._levelsList.push_back(&level);
      // Further levels are only entries in the list, without stages or camera.
      if (l > 0) continue;
      c.level = &level;
      level._camAnimator = c.camera;
      for (int i = 0; i < stageCount; ++i) {
        auto& stage =
            world.CreateObject("Stage" + std::to_string(i), &level.transform()).template AddComponent<TestStage>();
        GameObject& tutor = world.CreateObject("Tutor", &stage.transform());
        // Hidden from the outset, so an active tutor later can only come from the stage's own
        // hint.
        tutor.SetActive(false);
        stage._tutor = &tutor;
        level._stages.push_back(&stage);
        c.stages.push_back(&stage);
        c.tutors.push_back(&tutor);
      }
    }
    // Keeps the amounts as text in order of arrival, so one comparison checks both their number
    // and their values.
    manager.Scored.Add([this](int amount, const auto&) { reports.push_back("score " + std::to_string(amount)); });
    return c;
  }

  // The host's activation.
  static void Activate(Chain& c, int index = 0) {
    // The order matters: the level index is given while the root is still inactive, then the
    // objects wake, then the manager is told that they have.
    c.manager->BeforeActivationMiniGame(index, false);
    c.root->SetActive(true);
    c.manager->AfterActivationMiniGame();
  }

  std::vector<HapticTypes> Haptics() { return engine::sdk::Haptics::Current().Recorder().Patterns(); }
};

TEST_F(StageChainTest, TheNextStageStartsAQuarterSecondAfterTheFirstWithItsCameraTriggerAtOnce) {
  Chain c = Build<MiniGames::FeverDrop::FeverDrop_MinigameManager, MiniGames::FeverDrop::FeverDrop_Gameplay,
                  MiniGames::FeverDrop::FeverDrop_Level>(2);
  Activate(c);
  ASSERT_EQ(c.stages[0]->starts, 1);
  EXPECT_EQ(c.level->CurrentStage(), c.stages[0]);

  c.stages[0]->Finish();
  EXPECT_TRUE(c.camera->WasTriggerSet("Stage2")) << "fired at once";
  EXPECT_EQ(reports, (std::vector<std::string>{"score 50"}));
  // 0.2 seconds is short of the quarter second and 0.3 is past it, so the two checks enclose the
  // delay.
  StepSeconds(0.2);
  EXPECT_EQ(c.stages[1]->starts, 0);
  StepSeconds(0.1);
  EXPECT_EQ(c.stages[1]->starts, 1);
  EXPECT_EQ(c.level->CurrentStage(), c.stages[1]);

  bool finished = false;
  // Takes over the success value, so the check below fails both when the event is missing and when
  // it reports a loss.
  c.gameplay->FinishGameplay.Add([&](bool success) { finished = success; });
  c.stages[1]->Finish();
  EXPECT_TRUE(finished);
  EXPECT_EQ(reports.size(), 1u) << "no score after the last stage";
  // Two stages were completed, yet the whole run gives one Success.
  EXPECT_EQ(Haptics(), (std::vector<HapticTypes>{HapticTypes::Success}));
  EXPECT_TRUE(c.manager->IsFinished());
}

TEST_F(StageChainTest, HandCleaningScoresWithoutCameraTriggersAndItsSecondSuccessHapticFallsInTheLock) {
  Chain c = Build<MiniGames::HandCleaning::HandCleaning_MinigameManager, MiniGames::HandCleaning::HandCleaning_Gameplay,
                  MiniGames::HandCleaning::HandCleaning_Level>(2);
  Activate(c);
  c.stages[0]->Finish();
  // The camera is wired and its controller has this trigger, so its absence comes from the game's
  // own level class.
  EXPECT_FALSE(c.camera->WasTriggerSet("Stage2"));
  EXPECT_EQ(reports, (std::vector<std::string>{"score 50"}));
  // Passes the quarter second, so the second stage has started before it is finished.
  StepSeconds(0.3);
  c.stages[1]->Finish();
  EXPECT_TRUE(c.gameplay->LevelFinished());
  // A single entry remains because the second Success comes while haptics are still locked by the
  // first.
  EXPECT_EQ(Haptics(), (std::vector<HapticTypes>{HapticTypes::Success}));
  EXPECT_FALSE(c.manager->HasFailScreen());
}

TEST_F(StageChainTest, BabyDetectorReportsNoScore) {
  // Three stages are needed to see Stage3, which fires when the second one ends.
  Chain c = Build<MiniGames::BabyDetector::BabyDetector_MinigameManager, MiniGames::BabyDetector::BabyDetector_Gameplay,
                  MiniGames::BabyDetector::BabyDetector_Level>(3);
  Activate(c);
  c.stages[0]->Finish();
  StepSeconds(0.3);
  c.stages[1]->Finish();
  EXPECT_TRUE(c.camera->WasTriggerSet("Stage2"));
  EXPECT_TRUE(c.camera->WasTriggerSet("Stage3"));
  StepSeconds(0.3);
  c.stages[2]->Finish();
  // Build has attached the listener, so an empty list means that no score was raised in the whole
  // run.
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(c.manager->IsFinished());
}

TEST_F(StageChainTest, AnyStagesCompletionAdvancesTheLevel) {
  Chain c = Build<MiniGames::FeverDrop::FeverDrop_MinigameManager, MiniGames::FeverDrop::FeverDrop_Gameplay,
                  MiniGames::FeverDrop::FeverDrop_Level>(3);
  Activate(c);
  c.stages[2]->Finish();  // not the current one
  StepSeconds(0.3);
  // The level counts completions without asking which stage sent them: the index goes from 0 to 1
  // and the second stage starts, although it was the third that ended.
  EXPECT_EQ(c.level->stageIndex, 1);
  EXPECT_EQ(c.stages[1]->starts, 1);
}

TEST_F(StageChainTest, TheTutorShowsThreeQuartersOfASecondInUnlessClosedEvenAfterTheStageEnded) {
  Chain c = Build<MiniGames::FeverDrop::FeverDrop_MinigameManager, MiniGames::FeverDrop::FeverDrop_Gameplay,
                  MiniGames::FeverDrop::FeverDrop_Level>(3);
  Activate(c);
  // The hint is due at 0.75 seconds, so it is still hidden at 0.7. The stage ends there, and the
  // step to 0.8 shows the hint all the same.
  StepSeconds(0.7);
  EXPECT_FALSE(c.tutors[0]->activeSelf());
  c.stages[0]->Finish();
  StepSeconds(0.1);
  EXPECT_TRUE(c.tutors[0]->activeSelf()) << "shown although its stage has ended";

  StepSeconds(0.2);  // the second stage has started
  // The second stage started at 0.95 and its hint is due at 1.7. Closing it at 1.0 cancels it, and
  // the run to 2.0 goes well past that time.
  c.stages[1]->CloseTutor();
  StepSeconds(1.0);
  EXPECT_FALSE(c.tutors[1]->activeSelf());
  // True although the object was never active: the flag says that the hint is dealt with, not that
  // it was seen.
  EXPECT_TRUE(c.stages[1]->TutorShown());
}

TEST_F(StageChainTest, ASecondFinishChangesNothing) {
  Chain c = Build<MiniGames::FeverDrop::FeverDrop_MinigameManager, MiniGames::FeverDrop::FeverDrop_Gameplay,
                  MiniGames::FeverDrop::FeverDrop_Level>(1);
  Activate(c);
  int finishes = 0;
  c.gameplay->FinishGameplay.Add([&](bool) { ++finishes; });
  c.gameplay->FinishLevel(true);
  c.gameplay->FinishLevel(true);
  // Ending the only stage would finish the level too, but the level is already finished, so the
  // count stays at one.
  c.stages[0]->Finish();
  EXPECT_EQ(finishes, 1);
}

TEST_F(StageChainTest, AnEmptyLevelListOrAStageOutsideTheListLogsAndStartsNothing) {
  // With no levels the stage count has no effect, since stages are made only inside a level.
  Chain empty = Build<MiniGames::FeverDrop::FeverDrop_MinigameManager, MiniGames::FeverDrop::FeverDrop_Gameplay,
                      MiniGames::FeverDrop::FeverDrop_Level>(1, 0);
  Activate(empty);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no level for index 0 in a list of 0"));

  Chain outside = Build<MiniGames::FeverDrop::FeverDrop_MinigameManager, MiniGames::FeverDrop::FeverDrop_Gameplay,
                        MiniGames::FeverDrop::FeverDrop_Level>(2);
  // Set before activation, because the level reads its index when it starts. Valid values here are
  // 0 and 1.
  outside.level->stageIndex = 5;
  Activate(outside);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "stage 5 is not in its list of 2 stages"));
  EXPECT_EQ(outside.level->CurrentStage(), nullptr);
  EXPECT_EQ(outside.stages[0]->starts + outside.stages[1]->starts, 0);
}

TEST_F(StageChainTest, ADiscardedRunLeavesNoPendingCall) {
  Chain c = Build<MiniGames::FeverDrop::FeverDrop_MinigameManager, MiniGames::FeverDrop::FeverDrop_Gameplay,
                  MiniGames::FeverDrop::FeverDrop_Level>(2);
  Activate(c);
  c.stages[0]->Finish();  // the next stage's start and the first tutor are pending
  // No time has passed since the stage ended, so both delayed calls are still waiting when their
  // objects go.
  world.Destroy(c.root);
  StepFrames(1);
  // The count covers all tweens, so a delayed call that outlived its object would show here.
  EXPECT_EQ(engine::Tween::Count(), 0u);
}

class CameraRotatorTest : public clinic::testing::TestWorld {};

TEST_F(CameraRotatorTest, TheCameraYawsTheClampTimesTheRatioTheSameWayRound) {
  auto& rotator = world.CreateObject("Camera").AddComponent<CameraRotator>();
  rotator._angleClamp = 6.0f;
  rotator._lerpMultiplier = 4.0f;
  // Called once the clamp and the multiplier are set.
  rotator.Init();
  // Each ratio starts from the yaw that the last one left, 6, then -3, then 0, so the final zero
  // proves a real return to the middle.
  for (const float ratio : {1.0f, -0.5f, 0.0f}) {
    SCOPED_TRACE(ratio);
    rotator.RotateCamera(ratio);
    // Time for the smoothed turn to settle to within the tolerance.
    StepSeconds(3.0);
    float yaw = rotator.transform().localEulerAngles().y;
    // Euler angles are read from 0 to 360, so a yaw of -3 comes back as 357 and is brought back to
    // -3.
    if (yaw > 180.0f) yaw -= 360.0f;
    EXPECT_NEAR(yaw, 6.0f * ratio, 0.01f);
  }
}

}  // namespace
}  // namespace stage_test
