// The tripled-reward content of the level-end popup: one ad per offer, a reward
// for its placement credited to the saved money at once, and any result of its
// placement closing the popup so the next level follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/ScreenBuilding.h"
#include "screens/level_end/x3CollectPopupUIVariant.h"
#include "screens/overlays/FeedbackUI.h"
#include "services/Orvelle.h"
#include "services/ads/IAdManager.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/RecordingAdManager.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;
using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

// Its rewarded ad is ready unless a test says otherwise.
using ScriptedAdManager = clinic::testing::RecordingAdManager;

// Plays one level to its popup and then acts as player and ad network. The constructor installs a
// recording ad manager and a hook that builds the toast. OfferIsOpen runs the level and notes the
// saved money and save count, and the tests compare against those after Press and AdEnds.
class X3CollectVariantTest : public ScreensTest {
 public:
  static constexpr int EndGameScore = 40;

  X3CollectVariantTest() {
    auto manager = std::make_unique<ScriptedAdManager>();
    manager->rewardedReady = true;
    // The raw pointer has to be taken before the move, which leaves the unique_ptr null. The
    // global AdManager then owns the object, so this pointer is good only until that global is
    // replaced.
    adManager = manager.get();
    Zembrio::Orvelle::Orvelle::AdManager = std::move(manager);
    moreScreens = [this](const Templates::UiRoot& root) {
      engine::GameObject& holder = Templates::UiObject(world, "Toast", root.overlays);
      engine::GameObject& object = Templates::UiObject(world, "FeedbackUI", &holder);
      toast = &object.AddComponent<FeedbackUI>();
      engine::GameObject& main = Templates::UiObject(world, "Main", &object);
      toast->_mainObject = &main;
      toast->_feedbackText = &Templates::Label(world, "Message", main, "");
      toast->_feedbackAnimator =
          &main.AddComponent<engine::Animator>(Templates::TriggerController("Toast", {{"Show", "ToastShow", 1.0f}}));
    };
  }

  // A level whose end-game score is 40 ends with 100 saved; the offer is open.
  void OfferIsOpen() {
    // Both levels get the same score of 40, and the second one is there so that a closed popup has
    // a next level to start.
    Levels({LevelIDs::Sa, LevelIDs::AHa}, [](TestMiniGameManager& game) { game._endGameScore = EndGameScore; });
    Prefs().SetInt(GameDataBase::SCOREKEY, 100);
    Start(Templates::X3CollectPopupUIVariantTemplate());
    FinishLevel(true);
    // The cast gives null when another popup content is showing, so the null check must come
    // before Score is read.
    offer = dynamic_cast<x3CollectPopupUIVariant*>(popup->CurrentPopupObject());
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->Score(), EndGameScore);
    // Read after the level has ended, so the tests measure only what the offer adds, whatever the
    // level itself has credited.
    savedAtOffer = MGS::GameDataManager::Score();
    savesAtOffer = Prefs().SaveCount();
    StepSeconds(3.0);
    ASSERT_TRUE(PopupOpen()) << "the offer waits for the player";
  }
  void Press(const engine::Weak<engine::Button>& button) { button->Press(); }
  // The event is static and carries the placement name, so the popup has to compare it with its
  // own before it reacts.
  static void AdEnds(const std::string& from, AdResult result) {
    OV_AdUtility::OnRewardedAdWatched.Raise("test-rewarded", from, result);
  }

  ScriptedAdManager* adManager = nullptr;
  FeedbackUI* toast = nullptr;
  x3CollectPopupUIVariant* offer = nullptr;
  int savedAtOffer = 0;
  int savesAtOffer = 0;
};

// With a score of 40, the reward adds 3 * 40 = 120 to the money noted when the offer opened.
TEST_F(X3CollectVariantTest, ARewardIsCreditedThreeTimesAndSavedAtOnceThenThePopupCloses) {
  OfferIsOpen();
  Press(offer->_x3Button);
  // The second press comes before an ad result. Comparing the whole list checks the placement name
  // and that just one request was made.
  Press(offer->_x3Button);
  EXPECT_EQ(adManager->rewardedRequests, (std::vector<std::string>{"x3CollectPopup"})) << "one ad per offer";

  AdEnds("x3CollectPopup", AdResult::REWARD);
  EXPECT_EQ(MGS::GameDataManager::Score(), savedAtOffer + 3 * EndGameScore);
  EXPECT_EQ(Prefs().GetInt(GameDataBase::SCOREKEY), savedAtOffer + 3 * EndGameScore);
  EXPECT_GT(Prefs().SaveCount(), savesAtOffer) << "the reward is saved at once";

  // No time passes between the two results, so the repeat reaches the same offer and must not turn
  // 120 into 240.
  AdEnds("x3CollectPopup", AdResult::REWARD);
  EXPECT_EQ(MGS::GameDataManager::Score(), savedAtOffer + 3 * EndGameScore) << "one reward per offer";
  NextLevelStarts();
  EXPECT_EQ(Session().CurrentLevelIndex(), 1);
}

class X3UnrewardedResultTest : public X3CollectVariantTest, public ::testing::WithParamInterface<AdResult> {};

TEST_P(X3UnrewardedResultTest, ClosesThePopupWithoutCredit) {
  OfferIsOpen();
  Press(offer->_x3Button);
  AdEnds("x3CollectPopup", GetParam());
  NextLevelStarts();
  // Checked after the next level has started, so a credit paid while the popup closes would show
  // up too.
  EXPECT_EQ(MGS::GameDataManager::Score(), savedAtOffer);
}

INSTANTIATE_TEST_SUITE_P(Results, X3UnrewardedResultTest,
                         ::testing::Values(AdResult::NONE, AdResult::CLOSE, AdResult::ERROR));

TEST_F(X3CollectVariantTest, AResultForAnotherPlacementLeavesTheOfferAlone) {
  OfferIsOpen();
  Press(offer->_x3Button);
  AdEnds("SecondChance", AdResult::REWARD);
  // Two seconds give a wrongly started closing time to finish before the popup is checked.
  StepSeconds(2.0);
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(MGS::GameDataManager::Score(), savedAtOffer);

  // The foreign result must not use up the offer: its own result still pays the full 120.
  AdEnds("x3CollectPopup", AdResult::REWARD);
  EXPECT_EQ(MGS::GameDataManager::Score(), savedAtOffer + 3 * EndGameScore);
}

TEST_F(X3CollectVariantTest, NoThanksClosesThePopupAndAPressWhileTheAdShowsDoesNothing) {
  OfferIsOpen();
  Press(offer->_x3Button);
  Press(offer->_noThanksButton);
  StepSeconds(2.0);
  EXPECT_TRUE(PopupOpen()) << "no-thanks waits while the ad is shown";

  AdEnds("x3CollectPopup", AdResult::NONE);
  NextLevelStarts();
}

TEST_F(X3CollectVariantTest, NoThanksAloneClosesThePopup) {
  OfferIsOpen();
  Press(offer->_noThanksButton);
  // The order matters here: no-thanks has already been taken when x3 is pressed, so the decision
  // can't be changed into an ad.
  Press(offer->_x3Button);
  NextLevelStarts();
  EXPECT_TRUE(adManager->rewardedRequests.empty()) << "a late x3 press starts no ad";
  EXPECT_EQ(MGS::GameDataManager::Score(), savedAtOffer);
}

TEST_F(X3CollectVariantTest, WithoutAReadyAdThePressSaysSoAndTheButtonWorksAgain) {
  OfferIsOpen();
  // Readiness is withdrawn only after the offer has opened, so it is the press that meets the
  // missing ad.
  adManager->rewardedReady = false;
  Press(offer->_x3Button);
  EXPECT_TRUE(adManager->rewardedRequests.empty());
  EXPECT_TRUE(toast->IsOpen());
  EXPECT_EQ(toast->_feedbackText->text, "No video available!");
  EXPECT_TRUE(toast->_feedbackAnimator->WasTriggerSet("Show"));
  // If the failed press left clicks disabled, the second press below would be ignored and the
  // request count would stay 0.
  EXPECT_TRUE(offer->ClickEnabled());

  adManager->rewardedReady = true;
  Press(offer->_x3Button);
  EXPECT_EQ(adManager->rewardedRequests.size(), 1u);
}

}  // namespace
}  // namespace clinic::testing
