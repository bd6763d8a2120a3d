// The tutorial hand: shown only on levels whose letter asks for it, shown again
// after a pause unless it was hidden, forgotten on a level without tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {
namespace {

namespace UI = MiniGameSystem::UI;
using GD::GameConfig;
using GD::LevelIDs;
using Hand = MGS::TutorialManager::HandMovementData;
using MGS::TutorialManager;

// Stands in for the hand overlay: records the movements asked for.
class HandOverlayStub : public UI::OverlayUI, public TutorialManager::IHandOverlay {
 public:
  // The type is set in the constructor so that the overlay already carries it when the UI looks
  // for the tutorial hand.
  HandOverlayStub() { _type = UI::OverlayTypes::TutorialHandOverlayUI; }
  void DoHandMovement(const Hand& data) override { movements.push_back(data); }
  void HideHand() override { ++hides; }

  // Kept in order and in full, so a test can check both how often a hand was shown and with which
  // positions.
  std::vector<Hand> movements;
  int hides = 0;
  int opens = 0;

 protected:
  void OnBeforeOpen(const std::any&) override { ++opens; }
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}
};

// Uses a stub overlay in place of the real hand and counts what reaches it, while the tutorial
// manager itself runs in the normal level flow.
class TutorialManagerTest : public LevelFlowTest {
 protected:
  // AHa and Ba have a tutorial, Sa has none.
  void Start() {
    GameConfig::SetTutorialHandGames({"AH", "B"});
    PlayableLevels({LevelIDs::AHa, LevelIDs::Sa, LevelIDs::Ba});
    BuildMainScene();
    auto* ui = gameManager->gameObject().GetComponentInChildren<UI::UIManager>();
    // The overlay is added under the UI manager before the fetch result arrives. The managers
    // initialise only with that result, so they find the overlay already in place.
    overlay = &world.CreateObject("TutorialHand", &ui->transform()).AddComponent<HandOverlayStub>();
    camera = &world.CreateObject("Camera").AddComponent<engine::Camera>();
    FetchCompletes(false);
    StepFrames(2);
    ASSERT_EQ(Session().GameType(), "AH");
  }
  // A click does not travel, so its start and end are the same point.
  Hand Click(engine::Vector3 at) const { return {camera, TutorialManager::HandActionTypes::Click, at, at, {}, 1.0f}; }
  // Moves along the order AHa, Sa, Ba, so the first call leads to the level without a tutorial and
  // the second to one that has it again.
  void NextLevel() {
    FinishMiniGame();
    levelManager->LoadNextLevel();
    StepFrames(2);
  }

  HandOverlayStub* overlay = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(TutorialManagerTest, StartsWithTheOverlayOpenAndTheHandHidden) {
  Start();
  EXPECT_TRUE(TutorialManager::IsInitialized());
  EXPECT_TRUE(overlay->IsOpen());
  // Start-up itself hides the hand once, so later tests count their own hides from 1.
  EXPECT_EQ(overlay->hides, 1);
  EXPECT_TRUE(overlay->movements.empty());
}

TEST_F(TutorialManagerTest, AResumeShowsTheLastHandAgainUnlessItWasHidden) {
  Start();
  TutorialManager::ShowHand(Click({1, 2, 3}));
  ASSERT_EQ(overlay->movements.size(), 1u);
  EXPECT_FALSE(TutorialManager::IsAlreadyFinished());

  TutorialManager::RestartTutorialHand();
  // The remembered hand is sent to the overlay again as a second movement, with the position given
  // the first time.
  ASSERT_EQ(overlay->movements.size(), 2u);
  EXPECT_EQ(overlay->movements[1].StartWorldPos, (engine::Vector3{1, 2, 3}));

  // Hiding is what separates a finished tutorial from a paused one: the restart below then has
  // nothing to show.
  TutorialManager::HideHand();
  TutorialManager::RestartTutorialHand();
  EXPECT_EQ(overlay->movements.size(), 2u) << "a hidden hand stays hidden after a pause";
}

TEST_F(TutorialManagerTest, AResumeAfterTheCameraIsGoneShowsNothing) {
  Start();
  TutorialManager::ShowHand(Click({0, 0, 0}));
  // The remembered hand still refers to this camera, so a restart has to notice that it is gone
  // before using it.
  world.Destroy(&camera->gameObject());
  StepFrames();
  TutorialManager::RestartTutorialHand();
  EXPECT_EQ(overlay->movements.size(), 1u);
}

TEST_F(TutorialManagerTest, ALevelWithoutTutorialShowsNoHandAndForgetsTheLastOne) {
  Start();
  TutorialManager::ShowHand(Click({0, 0, 0}));
  NextLevel();  // Sa
  ASSERT_EQ(Session().GameType(), "S");
  EXPECT_FALSE(TutorialManager::LastHand().has_value());
  EXPECT_EQ(overlay->hides, 2) << "the end of the level hid the hand";

  // On this level the request is neither shown nor remembered, so the restart finds nothing either
  // and the count stays at the 1 from AHa.
  TutorialManager::ShowHand(Click({0, 0, 0}));
  TutorialManager::RestartTutorialHand();
  EXPECT_EQ(overlay->movements.size(), 1u);

  NextLevel();  // Ba asks again
  TutorialManager::ShowHand(Click({0, 0, 0}));
  EXPECT_EQ(overlay->movements.size(), 2u);
}

TEST_F(TutorialManagerTest, WithTheBuiltInEmptyListNoHandEverShows) {
  Start();
  // Emptied after Start, which sets its own list. The hand must stay away at once, so the list has
  // to be consulted when a hand is requested and not only at start-up.
  GameConfig::SetTutorialHandGames({});
  TutorialManager::ShowHand(Click({0, 0, 0}));
  EXPECT_TRUE(overlay->movements.empty());
}

TEST_F(TutorialManagerTest, BeforeInitialisationNothingHappens) {
  // No scene has been built, so there is no manager behind these static calls and they must return
  // without effect.
  TutorialManager::ShowHand({});
  TutorialManager::HideHand();
  TutorialManager::RestartTutorialHand();
  EXPECT_FALSE(TutorialManager::IsInitialized());
  EXPECT_FALSE(TutorialManager::IsAlreadyFinished());
}

TEST_F(TutorialManagerTest, TheEasyHandlerShowsOnlyTheLastPhaseAskedForWithItsPositionsAfterTheDelay) {
  Start();
  engine::GameObject& from = world.CreateObject("From");
  engine::GameObject& to = world.CreateObject("To");
  auto& handler = world.CreateObject("Tutorial").AddComponent<MGS::EasyTutorialHandler>();
  // The phases hold transforms and not positions, so the place of the hand can be read at the
  // moment it is shown.
  handler._tutorialPhases = {
      {camera, TutorialManager::HandActionTypes::Click, &from.transform(), &from.transform(), {}, 1.0f},
      {camera, TutorialManager::HandActionTypes::Drag, &from.transform(), &to.transform(), {}, 2.0f}};

  handler.ShowTutorial(0, 0.5f);
  StepSeconds(0.2);
  // The first phase was due at 0.5 seconds. This request at 0.2 replaces it and is due at 0.7, so
  // only the drag is shown.
  handler.ShowTutorial(1, 0.5f);
  // Moved after the request but before the delay ends; the expected end of {4, 0, 0} shows that
  // the position is read when the hand appears.
  to.transform().SetPosition({4, 0, 0});
  StepSeconds(1.0);
  ASSERT_EQ(overlay->movements.size(), 1u);
  EXPECT_EQ(overlay->movements[0].HandActionType, TutorialManager::HandActionTypes::Drag);
  EXPECT_EQ(overlay->movements[0].EndWorldPos, (engine::Vector3{4, 0, 0}));

  handler.ShowTutorial(0, 0.5f);
  handler.Finish();
  StepSeconds(1.0);
  EXPECT_EQ(overlay->movements.size(), 1u) << "Finish cancels the pending phase";
  EXPECT_TRUE(TutorialManager::IsAlreadyFinished());
}

}  // namespace
}  // namespace clinic::testing
