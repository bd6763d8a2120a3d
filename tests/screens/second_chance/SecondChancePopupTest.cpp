// The second-chance popups inside the level flow: a test mini-game with a fail
// screen opens them, the player taps their buttons, and the choice reaches the
// mini-game only through the popup's two class-level events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "platform/engine/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "screens/overlays/FeedbackUI.h"
#include "screens/overlays/OverlayTemplates.h"
#include "screens/second_chance/RewardedOptionPopupUI.h"
#include "screens/second_chance/RewardedOptionSkipUI.h"
#include "screens/second_chance/SecondChanceTemplates.h"
#include "services/Orvelle.h"
#include "services/ads/IAdManager.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/RecordingAdManager.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;
using UI::Popups::RewardedOptionPopupUI;
using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

// Its rewarded ad is ready unless a test says otherwise.
using ScriptedAdManager = clinic::testing::RecordingAdManager;

// Short clips, so a whole countdown is a few seconds of frames.
constexpr Templates::SecondChanceTiming Timing{.open = 0.5f, .delay = 1.0f, .countdown = 2.0f, .close = 0.4f};

// Runs a level whose test mini-game fails, opens the second-chance popup in retry or skip mode,
// and follows the choice through taps, ad requests, analytics and the popup's static events. The
// constructor installs the ad manager and the popup templates before any level starts.
// ChanceIsOffered then starts the level, subscribes the counters and stores the popup and its
// content, and Armed steps until the buttons accept taps. Tests call the two in that order,
// because the stored pointers are null until the popup has opened.
class SecondChanceTest : public ScreensTest {
 public:
  SecondChanceTest() {
    auto manager = std::make_unique<ScriptedAdManager>();
    manager->rewardedReady = true;
    // The raw pointer is taken before the move. From the next line on the static AdManager owns
    // the object, so this pointer is good only while that manager stays installed.
    adManager = manager.get();
    Zembrio::Orvelle::Orvelle::AdManager = std::move(manager);
    // Both popup variants are installed whatever the mode, so ChanceIsOffered can pick either one
    // later without rebuilding the screens.
    moreScreens = [this](const Templates::UiRoot& root) {
      toast = world.Instantiate(Templates::FeedbackOverlayTemplate(), &root.overlays->transform())
                  .GetComponentInChildren<FeedbackUI>(true);
      world.Instantiate(Templates::SecondChanceRetryPopupTemplate(Templates::RewardedOptionRetryUITemplate(Timing)),
                        &root.popups->transform());
      world.Instantiate(Templates::SecondChanceSkipPopupTemplate(Templates::RewardedOptionSkipUITemplate(Timing)),
                        &root.popups->transform());
    };
  }

  // The level's mini-game fails and offers the second chance in the given mode.
  void ChanceIsOffered(bool skipMode = false, bool withDelay = false) {
    // These are static settings, so both are written on each call, also when they are false, and a
    // value from an earlier call does not carry over.
    GD::GameConfig::SetUseSkipFailScreen(skipMode);
    GD::GameConfig::SetUseDelayForFail(withDelay);
    Levels({LevelIDs::Sa, LevelIDs::AHa}, [](TestMiniGameManager& game) { game.hasFailScreen = true; });
    Start();
    // The counters are attached before the popup is opened; attached later, they would miss the
    // opening event that the first test counts.
    RewardedOptionPopupUI::WatchRewardedButtonClicked.Add([this] { ++watchReports; });
    RewardedOptionPopupUI::NoThanksClicked.Add([this] { ++noThanksReports; });
    RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Add([this] { ++openings; });
    game = Game();
    ASSERT_NE(game, nullptr);
    // The ad request carries the game type's name as its placement, and the reward event has to be
    // raised with the same string.
    placement = std::string(GD::ToString(game->GameType()));
    game->OpenRewardedPopup();
    chance = ui->GetPopupUI<RewardedOptionPopupUI>(skipMode ? UI::PopupTypes::SecondChanceSkipPopup
                                                            : UI::PopupTypes::SecondChanceRetryPopup);
    ASSERT_NE(chance, nullptr);
    ASSERT_TRUE(chance->IsOpen());
    // The buttons and the animator belong to this inner object. The popup lets go of it about a
    // frame after closing, so content is for use while the popup is open.
    content = chance->CurrentPopupObject();
    ASSERT_NE(content, nullptr);
    StepFrames();
  }
  void Armed() {
    // Five seconds is ample: even the delayed opening takes 0.5 + 1.0 = 1.5 s.
    ASSERT_TRUE(StepUntil([this] { return content->_retryButton->enabled(); }, 5.0)) << "the buttons never armed";
  }

  // A finger down and up on the middle of the button, as a player taps it.
  void Tap(const engine::Weak<engine::Button>& button) {
    const engine::Vector2 at = button->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    auto& input = world.Get<engine::InputSystem>();
    // Press and release fall in separate frames, and two more frames follow, so a test can read
    // the result as soon as Tap returns.
    input.TouchDown(0, at);
    StepFrames();
    input.TouchUp(0, at);
    StepFrames(2);
  }
  bool ChanceOpen() const { return chance->IsOpen(); }
  int Sent(const char* event) const { return analytics->Count(event); }

  ScriptedAdManager* adManager = nullptr;
  FeedbackUI* toast = nullptr;
  TestMiniGameManager* game = nullptr;
  RewardedOptionPopupUI* chance = nullptr;
  RewardedOptionPopupVariantUI* content = nullptr;
  std::string placement;
  int watchReports = 0;
  int noThanksReports = 0;
  int openings = 0;
};

TEST_F(SecondChanceTest, TapsBeforeTheOpeningEndsDoNothingThenTheButtonsArm) {
  ChanceIsOffered();
  EXPECT_EQ(openings, 1);
  // The two taps take about six frames, roughly 0.1 s at 60 frames a second, well inside the 0.5 s
  // opening.
  Tap(content->_retryButton);
  Tap(content->_noThanksButton);
  EXPECT_EQ(watchReports + noThanksReports, 0);
  // 0 stands for no choice yet; the no-thanks button sets it to 1.
  EXPECT_EQ(content->SelectedOption(), 0);
  EXPECT_TRUE(adManager->rewardedRequests.empty());
  EXPECT_EQ(Sent("UI_Button_SecondChance") + Sent("UI_Button_SecondC_NoThanks"), 0);

  Armed();
  EXPECT_TRUE(content->_noThanksButton->enabled());
}

TEST_F(SecondChanceTest, TheDelaySwitchHoldsTheButtonsBackLonger) {
  ChanceIsOffered(false, true);
  // 0.6 s is past the plain opening of 0.5 s but short of the delayed 1.5 s. The next step brings
  // the total to 1.6 s.
  StepSeconds(Timing.open + 0.1);
  EXPECT_FALSE(content->_retryButton->enabled()) << "the delayed opening is still running";
  StepSeconds(Timing.delay);
  EXPECT_TRUE(content->_retryButton->enabled());
}

TEST_F(SecondChanceTest, WatchingStartsTheMiniGamesAdAndTheCountdownNoLongerDeclines) {
  ChanceIsOffered();
  Armed();
  Tap(content->_retryButton);
  // Watching is reported at the tap, with no closing animation in between, and both buttons go off
  // so that a second choice cannot follow.
  EXPECT_EQ(watchReports, 1);
  EXPECT_EQ(adManager->rewardedRequests, (std::vector<std::string>{placement}));
  EXPECT_FALSE(content->_retryButton->enabled());
  EXPECT_FALSE(content->_noThanksButton->enabled());
  ASSERT_EQ(Sent("UI_Button_SecondChance"), 1);
  EXPECT_NE(analytics->Last("UI_Button_SecondChance")->Find("m_LevelDuration"), nullptr);

  // The ad takes longer than the countdown: nothing may cut it short.
  StepSeconds(Timing.countdown + 1.0);
  // Three seconds have passed, one more than the whole countdown, so an automatic decline would
  // have been reported by now.
  EXPECT_EQ(noThanksReports, 0);
  EXPECT_EQ(Sent("UI_Button_SecondC_NoThanks"), 0);
  EXPECT_TRUE(ChanceOpen()) << "the mini-game closes the popup when the ad has ended";

  // Retry mode: the reward buys a new try.
  int restarts = 0;
  game->RestartedInternally.Add([&] { ++restarts; });
  // The test plays the ad service here. The popup closes and the game restarts inside this call,
  // while the content object is gone only after the next frame.
  OV_AdUtility::OnRewardedAdWatched.Raise("test-rewarded", placement, AdResult::REWARD);
  EXPECT_FALSE(ChanceOpen());
  EXPECT_EQ(restarts, 1);
  StepFrames();
  EXPECT_EQ(chance->CurrentPopupObject(), nullptr);
}

TEST_F(SecondChanceTest, WithNoAdReadyTheToastShowsTheButtonsStayAndTheCountdownStillDeclines) {
  ChanceIsOffered();
  // Readiness is switched off after the popup has opened, so the result depends on what the ad
  // manager answers at the tap.
  adManager->rewardedReady = false;
  Armed();
  Tap(content->_retryButton);
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsOpen());
  EXPECT_EQ(toast->_feedbackText->text, "No video available!");
  EXPECT_TRUE(content->_retryButton->enabled());
  EXPECT_TRUE(content->_noThanksButton->enabled());
  // A tap without an ad is not a choice: nothing is reported or sent, and the countdown goes on.
  EXPECT_EQ(watchReports, 0);
  EXPECT_TRUE(adManager->rewardedRequests.empty());
  EXPECT_EQ(Sent("UI_Button_SecondChance"), 0);

  bool lost = false;
  game->ClosingMiniGameSequenceStarted.Add([&](bool success) { lost = !success; });
  // The limit is 2.0 s of countdown, 0.4 s of closing animation and 1 s to spare.
  ASSERT_TRUE(StepUntil([this] { return noThanksReports > 0; }, Timing.countdown + Timing.close + 1.0));
  EXPECT_EQ(Sent("UI_Button_SecondC_NoThanks"), 1);
  ASSERT_TRUE(StepUntil([&] { return lost; }, 1.0)) << "declining in retry mode loses the level";
  EXPECT_FALSE(ChanceOpen());
}

TEST_F(SecondChanceTest, NoThanksIsReportedOnlyWhenTheClosingAnimationEnds) {
  ChanceIsOffered();
  Armed();
  Tap(content->_noThanksButton);
  // The choice and its analytics event are recorded at the tap, but the report to the mini-game
  // waits for the 0.4 s closing animation.
  EXPECT_EQ(content->SelectedOption(), 1);
  EXPECT_EQ(Sent("UI_Button_SecondC_NoThanks"), 1);
  EXPECT_EQ(noThanksReports, 0) << "the closing animation is still playing";
  EXPECT_FALSE(content->_retryButton->enabled());

  ASSERT_TRUE(StepUntil([this] { return noThanksReports > 0; }, Timing.close + 0.5));
  EXPECT_EQ(noThanksReports, 1);
  EXPECT_FALSE(ChanceOpen()) << "the mini-game closed the popup";
  // Steps past the point where the 2 s countdown would have run out, to show that it does not
  // decline a second time.
  StepSeconds(Timing.countdown);
  EXPECT_EQ(noThanksReports, 1);
  EXPECT_EQ(Sent("UI_Button_SecondC_NoThanks"), 1);
  EXPECT_EQ(watchReports, 0);
}

TEST_F(SecondChanceTest, AClosingAnimationWithoutAChoiceLogsTheErrorAndReportsNothing) {
  ChanceIsOffered();
  Armed();
  engine::LogCapture log;
  // Fires the closing animation directly, past the buttons, so it ends with no option selected.
  // The 0.9 s stepped afterwards stays short of the 2 s countdown, which would otherwise decline
  // by itself.
  content->_animator->SetTrigger("Close");
  StepSeconds(Timing.close + 0.5);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, RewardedOptionPopupVariantUI::NoChoiceError));
  EXPECT_EQ(watchReports + noThanksReports, 0);
  EXPECT_TRUE(ChanceOpen());
}

// One row of the table below: the popup mode, whether the ad button or the other one is tapped,
// and the single analytics event expected from that tap.
struct ChoiceCase {
  bool skipMode;
  bool watch;
  const char* event;
};

class SecondChanceAnalyticsTest : public SecondChanceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SecondChanceAnalyticsTest, EachModeNamesItsChoice) {
  const ChoiceCase& c = GetParam();
  ChanceIsOffered(c.skipMode);
  EXPECT_EQ(dynamic_cast<RewardedOptionSkipUI*>(content) != nullptr, c.skipMode);
  Armed();
  // Counted after arming, so events sent while the level starts and the popup opens are left out.
  const auto before = analytics->Events().size();
  Tap(c.watch ? content->_retryButton : content->_noThanksButton);
  ASSERT_EQ(analytics->Events().size(), before + 1);
  EXPECT_EQ(analytics->Events().back().name, c.event);
}

// In skip mode the ad button reports a skip and the no-thanks button reports a retry, so the word
// Retry belongs to declining there.
INSTANTIATE_TEST_SUITE_P(Modes, SecondChanceAnalyticsTest,
                         ::testing::Values(ChoiceCase{false, true, "UI_Button_SecondChance"},
                                           ChoiceCase{false, false, "UI_Button_SecondC_NoThanks"},
                                           ChoiceCase{true, true, "UI_Button_FailScreen_Skip"},
                                           ChoiceCase{true, false, "UI_Button_FailScreen_Retry"}));

}  // namespace
}  // namespace clinic::testing
