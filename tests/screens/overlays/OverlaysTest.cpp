// The toast, rate-us and description overlays and the no-connection popup in
// the main scene with its screens.
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/Preferences.h"
#include "platform/sdk/network/NetworkReachability.h"
#include "platform/sdk/store/StoreReview.h"
#include "screens/overlays/AndroidRateUs.h"
#include "screens/overlays/FeedbackUI.h"
#include "screens/overlays/MiniGameDescriptionOverlayUI.h"
#include "screens/overlays/NoConnectionPopupUI.h"
#include "screens/overlays/OverlayTemplates.h"
#include "tests/screens/ScreensFixture.h"

namespace clinic::testing {
namespace {

using engine::AnimatorCallKind;
using GD::GameConfig;
using GD::LevelIDs;

class OverlaysTest : public ScreensTest {
 protected:
  // The main scene with the overlays and the no-connection popup, until the first mini-game has started.
  void StartWithOverlays() {
    BuildMainScene();
    BuildScreens(Templates::LevelCompletePopupUIVariantTemplate());
    engine::Transform* overlays = ui->OverlaysParent.Get();
    toast = world.Instantiate(Templates::FeedbackOverlayTemplate(), overlays).GetComponentInChildren<FeedbackUI>(true);
    rateUs =
        world.Instantiate(Templates::RateUsOverlayTemplate(), overlays).GetComponentInChildren<AndroidRateUs>(true);
    description = world.Instantiate(Templates::DescriptionOverlayTemplate(), overlays)
                      .GetComponentInChildren<MiniGameDescriptionOverlayUI>(true);
    // Placed under the popup parent and not with the overlays: the popup is tracked as the active
    // popup, while the others are asked for by overlay type.
    noConnection = world.Instantiate(Templates::NoConnectionPopupTemplate(), ui->PopupParent.Get())
                       .GetComponent<NoConnectionPopupUI>();
    FetchCompletes(false);
    MGS::LevelManager::LevelSessionStarted.Add([this] { ++sessionsStarted; });
    ASSERT_TRUE(StepUntil([this] { return sessionsStarted == 1; })) << "the first mini-game never started";
  }

  // Counts the calls instead of asking whether the trigger was set at all, so a replay or a
  // doubled call can be told from a single one.
  static int Triggers(const engine::Animator* animator, const char* name) {
    return animator->CountCalls(AnimatorCallKind::SetTrigger, name);
  }
  engine::sdk::NetworkReachability& Network() { return world.Get<engine::sdk::NetworkReachability>(); }

  // These point into the scene and are null until StartWithOverlays has filled them. The overlays
  // stay in the scene when closed, so the pointers can still be read after an overlay or the popup
  // has closed.
  FeedbackUI* toast = nullptr;
  AndroidRateUs* rateUs = nullptr;
  MiniGameDescriptionOverlayUI* description = nullptr;
  NoConnectionPopupUI* noConnection = nullptr;
};

// ---- toast ----

TEST_F(OverlaysTest, TheToastOpensOnFirstUseAndReplaysForEachMessage) {
  Levels({LevelIDs::Aa});
  StartWithOverlays();
  EXPECT_FALSE(toast->IsOpen());
  // The toast's object exists but is inactive until the first message, which opens the overlay by
  // itself; nothing in the test opens it beforehand.
  EXPECT_FALSE(toast->MainObject()->activeInHierarchy());

  toast->ShowFeedBackText("No video available!");
  EXPECT_TRUE(UI::UIManager::IsOverlayOpen(UI::OverlayTypes::FeedBackOverlay));
  EXPECT_TRUE(toast->MainObject()->activeInHierarchy());
  EXPECT_EQ(toast->_feedbackText->text, "No video available!");
  toast->ShowFeedBackText("Try again later");
  EXPECT_EQ(toast->_feedbackText->text, "Try again later");
  // One trigger for each message. The second arrives while the toast is already open, so it must
  // replay the animation and not just change the text.
  EXPECT_EQ(Triggers(toast->_feedbackAnimator.Get(), "Show"), 2);
  StepSeconds(2.0);
  EXPECT_TRUE(toast->IsOpen()) << "the toast stays open";
}

// ---- rate-us ----

class RateUsOverlayTest : public OverlaysTest {
 protected:
  // Both values of 1 make the very first completed level offer the rating, and they have to be set
  // before the start. The second level gives the game somewhere to go on to. Each test then begins
  // with the overlay open and its buttons enabled.
  void SetUp() override {
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    Levels({LevelIDs::Aa, LevelIDs::Sa});
    StartWithOverlays();
    FinishLevel(true);
    ASSERT_TRUE(rateUs->IsOpen()) << "the first completion offers the rating";
  }
  int Reviews() { return world.Get<engine::sdk::StoreReview>().RequestCount(); }
  // Presses the button directly, without a tap through a camera, so the tests can press again
  // during the closing animation and see that the overlay ignores it.
  void Press(const engine::Weak<engine::Button>& button) { button->Press(); }
};

TEST_F(RateUsOverlayTest, RatingAsksTheStoreOnceAndTheClosingAnimationClosesTheOverlay) {
  EXPECT_TRUE(rateUs->ButtonsEnabled());
  EXPECT_EQ(Triggers(rateUs->_animator.Get(), "Open"), 1);

  // Three presses in a row with no frame between them. The first one counts: one review request
  // and one Close trigger, and the late no thanks changes neither.
  Press(rateUs->_rateButton);
  Press(rateUs->_rateButton);
  Press(rateUs->_noThanksButton);
  EXPECT_EQ(Reviews(), 1);
  // The rating is remembered under this key as soon as the button is pressed, before the closing
  // animation has run.
  EXPECT_EQ(engine::Preferences::GetInt("__RATEUSANDROID__", 0), 1);
  EXPECT_EQ(Triggers(rateUs->_animator.Get(), "Close"), 1);
  EXPECT_TRUE(rateUs->IsOpen()) << "open until its closing animation ends";

  StepSeconds(1.0);
  EXPECT_FALSE(rateUs->IsOpen());
  EXPECT_FALSE(UI::UIManager::IsOverlayOpen(UI::OverlayTypes::AndroidRateUsOverlayUI));
}

TEST_F(RateUsOverlayTest, NoThanksClosesWithoutRatingAndAReopenedOverlayListensOnce) {
  Press(rateUs->_noThanksButton);
  // Pressed while the overlay is closing after a refusal: it must neither ask the store nor save
  // the rating.
  Press(rateUs->_rateButton);
  StepSeconds(1.0);
  EXPECT_FALSE(rateUs->IsOpen());
  EXPECT_EQ(Reviews(), 0);
  EXPECT_EQ(engine::Preferences::GetInt("__RATEUSANDROID__", 0), 0);

  // Opening a second time would add the button listeners again if closing had not removed them;
  // one press would then ask for two reviews instead of one.
  ui->OpenOverlay(UI::OverlayTypes::AndroidRateUsOverlayUI);
  ASSERT_TRUE(rateUs->ButtonsEnabled());
  Press(rateUs->_rateButton);
  EXPECT_EQ(Reviews(), 1);
  EXPECT_FALSE(rateUs->ButtonsEnabled());
}

// ---- description ----

class DescriptionOverlayTest : public OverlaysTest {
 protected:
  void Pause() { GameManagerMiniGames()->PauseMinigame(false); }
  // The host reopens the overlay; the description starts over only if it had not ended.
  void Resume() { GameManagerMiniGames()->ResumeMinigame(false); }
  static MGS::MiniGameSystemManager* GameManagerMiniGames() { return MGS::GameManager::MiniGameSystemManager(); }
  // How often the description has been started since the scene was built. It is not reset between
  // levels, so the tests follow the running total.
  int Shows() const { return Triggers(description->_animator.Get(), "Show"); }
};

TEST_F(DescriptionOverlayTest, EachMiniGameStartShowsItsLevelsTask) {
  // Set before the start, because the first mini-game shows its task as it begins.
  GameConfig::SetDescriptionStatus(true);
  Levels({LevelIDs::Aa, LevelIDs::Ba, LevelIDs::Sa});
  StartWithOverlays();
  EXPECT_TRUE(description->IsOpen());
  EXPECT_EQ(description->_descriptionText->text, "Heal The Wounds!");
  EXPECT_EQ(Shows(), 1);

  FinishLevel(true);
  NextLevelStarts();  // Ba has no description
  // The total stays at 1 through Ba, and Sa then raises it to 2, so a level without a text must
  // not replay the one before it.
  EXPECT_EQ(Shows(), 1);
  FinishLevel(true);
  NextLevelStarts();
  EXPECT_EQ(description->_descriptionText->text, "Heal The Tonsil");
  EXPECT_EQ(Shows(), 2);
}

TEST_F(DescriptionOverlayTest, WithDescriptionsOffNothingIsEverShown) {
  Levels({LevelIDs::Aa});
  StartWithOverlays();
  // Descriptions are not switched on in this test. A direct show and a restart are both tried,
  // since each could open the overlay by a different way than the start of a level.
  description->ShowDescription("Heal The Wounds!");
  MiniGameDescriptionOverlayUI::RestartDescription();
  EXPECT_FALSE(description->IsOpen());
  EXPECT_EQ(Shows(), 0);
}

TEST_F(DescriptionOverlayTest, AResumeReplaysOnlyADescriptionThatAPauseInterrupted) {
  GameConfig::SetDescriptionStatus(true);
  Levels({LevelIDs::Aa, LevelIDs::Sa});
  StartWithOverlays();
  ASSERT_EQ(Shows(), 1);

  // No frame is stepped between the start and the pause, so the description cannot have ended.
  // Resuming therefore starts it over and the total goes from 1 to 2.
  Pause();  // while it still plays
  Resume();
  EXPECT_EQ(Shows(), 2) << "interrupted: shown again";

  // Long enough for the animation to end and be noted as finished. From then on a pause and resume
  // leaves the total at 2.
  StepSeconds(3.0);
  ASSERT_TRUE(MiniGameDescriptionOverlayUI::IsAlreadyFinished()) << "the relay is heard after a resume too";
  Pause();
  Resume();
  EXPECT_EQ(Shows(), 2) << "ended: not replayed";

  // The next level's description ends after the overlay has been reopened once.
  FinishLevel(true);
  NextLevelStarts();
  // The new level has to clear the finished mark of the previous one, or its own description would
  // not be shown and the total would stay at 2.
  ASSERT_EQ(Shows(), 3);
  StepSeconds(3.0);
  Pause();
  Resume();
  EXPECT_EQ(Shows(), 3);
}

// ---- no connection ----

TEST_F(OverlaysTest, OfflineAtLoadThePopupCoversTheGameUntilTheNetworkReturnsThenOneInterstitial) {
  Levels({LevelIDs::Aa});
  // Taken offline before the start, so the connection is already missing while the game loads.
  Network().SetOnline(false);
  StartWithOverlays();
  EXPECT_TRUE(noConnection->IsOpen());
  EXPECT_EQ(analytics->Count("NoConnectionPopUp_Open"), 1);
  EXPECT_NE(Game(), nullptr) << "the mini-game starts behind the popup";
  // The popup counts as open at once, but it takes a short animation to reach full size. Half a
  // second covers it, and the scale is compared with the popup's own initial scale instead of a
  // fixed 1.
  StepSeconds(0.5);
  EXPECT_TRUE(noConnection->IsPoppedIn());
  EXPECT_EQ(noConnection->_popupParent->transform().localScale(), noConnection->InitScale());
  EXPECT_TRUE(ads->interstitialRequests.empty());

  Network().SetOnline(true);
  // Two frames are enough to notice the network, close the popup and ask for the interstitial. The
  // popup is then closed but still shrinking, so its scale is checked half a second later.
  StepFrames(2);
  EXPECT_FALSE(noConnection->IsOpen());
  EXPECT_EQ(analytics->Count("NoConnectionPopUp_Close"), 1);
  EXPECT_EQ(ads->interstitialRequests.size(), 1u);
  StepSeconds(0.5);
  EXPECT_FALSE(noConnection->IsPoppedIn());
  EXPECT_EQ(noConnection->_popupParent->transform().localScale(), engine::Vector3{0.0f});
  // Checked again after the shrinking has ended, so a second interstitial asked for at that point
  // would be caught.
  EXPECT_EQ(ads->interstitialRequests.size(), 1u);
}

TEST_F(OverlaysTest, APopupClosedWhilePoppingInSendsNoCloseAndAnOpenOneNoSecondOpen) {
  Levels({LevelIDs::Aa});
  StartWithOverlays();
  EXPECT_EQ(noConnection->_popupParent->transform().localScale(), engine::Vector3{0.0f}) << "hidden until needed";

  MGS::ConnectionCheckerManager::OpenPopup();
  // The second call finds the popup already open and must not send another open event.
  MGS::ConnectionCheckerManager::OpenPopup();
  // Two frames are far less than the half second given to the animation elsewhere, so the close
  // arrives while the popup is still growing. No close event is sent in that state, yet the popup
  // must still be given up as the active one.
  StepFrames(2);
  MGS::ConnectionCheckerManager::ClosePopup();
  EXPECT_EQ(analytics->Count("NoConnectionPopUp_Open"), 1);
  EXPECT_EQ(analytics->Count("NoConnectionPopUp_Close"), 0);
  EXPECT_EQ(UI::UIManager::ActivePopupType(), std::nullopt);
}

}  // namespace
}  // namespace clinic::testing
