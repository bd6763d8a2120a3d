// The tutorial hand over a level: where the tutorial asks for it, at the screen
// positions of its world points, moving once, looping or back and forth, and out
// of sight while a micro game is open.
#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/managers/TutorialManager.h"
#include "platform/render/Camera.h"
#include "screens/micro_games/wheel_of_fortune/WheelOfFortuneManager.h"
#include "screens/overlays/OverlayTemplates.h"
#include "screens/overlays/TutorialHandOverlayUI.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;
using MGS::TutorialManager;
using Hand = TutorialManager::HandMovementData;

// Puts the hand overlay into the screens of the micro-game fixture, starts a level for one letter,
// and drives the hand through static TutorialManager calls. The constructor's hook fills overlay
// while the screens are built, so a test must start a level before it reads that pointer.
// StartLevel also makes the camera that Movement hands over, and From projects a world point
// through it to compare with the centre of the hand's rectangle. The micro game test starts its
// level directly and looks at the hand's graphics instead.
class TutorialHandTest : public MicroGamesTest {
 protected:
  TutorialHandTest() {
    // Set before a level starts. With this list the Aa level shows a hand and the Sa level does
    // not.
    GD::GameConfig::SetTutorialHandGames({"A"});
    evenMoreScreens = [this](const Templates::UiRoot& root) {
      overlay = world.Instantiate(Templates::TutorialHandOverlayTemplate(), &root.overlays->transform())
                    .GetComponentInChildren<TutorialHandOverlayUI>(true);
    };
  }
  void StartLevel(LevelIDs id, const char* order) {
    Levels({id});
    StartUntil([this] { return sessionsStarted == 1; }, order);
    engine::GameObject& cameraObject = world.CreateObject("TutorialCamera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();
  }
  Hand Movement(TutorialManager::HandActionTypes action, TutorialManager::LoopTypes loop) const {
    // The last argument is the length of one move in seconds: a click is at the end point by 1.2
    // s, and a drag by 2.1 s after its 1 s wait.
    return Hand(camera, action, start, end, loop, 1.0f);
  }
  bool HandShown() const { return overlay->_handTransform->gameObject().activeInHierarchy(); }
  // The hand's distance on screen from where a world point shows.
  float From(engine::Vector3 worldPoint) const {
    const engine::Vector3 p = camera->WorldToScreenPoint(worldPoint);
    return glm::distance(overlay->_handTransform->ScreenRect().center(), engine::Vector2{p.x, p.y});
  }
  int Triggered(const char* trigger) const {
    return overlay->_handAnimator->CountCalls(engine::AnimatorCallKind::SetTrigger, trigger);
  }

  TutorialHandOverlayUI* overlay = nullptr;
  engine::Camera* camera = nullptr;
  const engine::Vector3 start{-2.0f, -1.0f, 0.0f};
  const engine::Vector3 end{2.0f, 3.0f, 0.0f};
};

TEST_F(TutorialHandTest, AClickMovesOnceFromTheStartPointToTheEndPointAndStays) {
  StartLevel(LevelIDs::Aa, "\"Aa\"");
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "no hand will show"));
  EXPECT_FALSE(HandShown());
  TutorialManager::ShowHand(Movement(TutorialManager::HandActionTypes::Click, TutorialManager::LoopTypes::None));
  ASSERT_TRUE(HandShown());
  EXPECT_EQ(Triggered("Click"), 1);
  EXPECT_LT(From(start), 1.0f);
  StepSeconds(1.2);
  EXPECT_LT(From(end), 1.0f);
  // At 3.2 s a loop or a ping-pong of 1 s moves would be 0.2 s into a new move and away from the
  // end point.
  StepSeconds(2.0);
  EXPECT_LT(From(end), 1.0f) << "no loop";

  TutorialManager::HideHand();
  EXPECT_FALSE(HandShown());
}

TEST_F(TutorialHandTest, NoHandOnALetterWithoutTutorial) {
  StartLevel(LevelIDs::Sa, "\"Sa\"");
  TutorialManager::ShowHand(Movement(TutorialManager::HandActionTypes::Click, TutorialManager::LoopTypes::None));
  EXPECT_FALSE(HandShown());
}

TEST_F(TutorialHandTest, ALoopingDragPressesWaitsMovesReleasesAndStartsOver) {
  StartLevel(LevelIDs::Aa, "\"Aa\"");
  TutorialManager::ShowHand(Movement(TutorialManager::HandActionTypes::Drag, TutorialManager::LoopTypes::Normal));
  // Both calls come from ShowHand itself, before a frame is stepped, so the second round's press
  // makes the count 3.
  EXPECT_EQ(Triggered("Drag"), 2) << "the action's trigger and the drag's press";
  StepSeconds(0.9);
  EXPECT_LT(From(start), 1.0f) << "a drag waits 1 s before it moves";
  StepSeconds(1.2);  // 2.1 s: moved, released
  EXPECT_LT(From(end), 1.0f);
  EXPECT_EQ(Triggered("DragEnd"), 1);
  StepSeconds(1.0);  // 3.1 s: back at the start, pressing again
  EXPECT_LT(From(start), 1.0f);
  EXPECT_EQ(Triggered("Drag"), 3);
  // Two more seconds cover the second round's wait and move, which end in its release.
  StepSeconds(2.0);
  EXPECT_EQ(Triggered("DragEnd"), 2);
}

TEST_F(TutorialHandTest, APingPongGoesThereAndBackWithoutPauses) {
  StartLevel(LevelIDs::Aa, "\"Aa\"");
  TutorialManager::ShowHand(Movement(TutorialManager::HandActionTypes::Free, TutorialManager::LoopTypes::PingPong));
  // The extra frame carries the hand just past the turn, so the check allows 20 pixels instead of
  // 1.
  StepSeconds(1.0 + 1.0 / 60.0);
  EXPECT_LT(From(end), 20.0f);
  StepSeconds(1.0);
  EXPECT_LT(From(start), 20.0f);
}

TEST_F(TutorialHandTest, TheHandIsOutOfSightWhileAMicroGameIsOpen) {
  Levels({LevelIDs::Aa});
  StartUntil(
      [this] {
        return OnScreen<MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune::WheelOfFortuneManager>();
      },
      "\"3Aa\"");
  // No movement is requested in this test, so the graphic's enabled flag is read rather than
  // HandShown.
  const engine::Graphic& graphic = *overlay->_handGraphics.front();
  EXPECT_FALSE(graphic.enabled());
  auto* wheel = OnScreen<MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune::WheelOfFortuneManager>();
  StepSeconds(0.6);
  Tap(wheel->_freeSpinButton);
  ASSERT_TRUE(StepUntil([&] { return wheel->CurrentIsRewarded(); }));
  Tap(wheel->_noThanksButton);
  // The session starts only after the wheel has been left, and by then the graphic is enabled
  // again.
  ASSERT_TRUE(StepUntil([this] { return sessionsStarted == 1; }));
  EXPECT_TRUE(graphic.enabled());
}

}  // namespace
}  // namespace clinic::testing
