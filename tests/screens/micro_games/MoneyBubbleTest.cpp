// The prize balloon floating over the levels of its games: a tap asks for the
// rewarded ad, the reward pays at once and the balloon pops.
#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "core/managers/LevelManager.h"
#include "screens/micro_games/money_bubble/Floating3DRewardedMoneyBubbleUIElement.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;
using MGS::GameDataManager;
using MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble::Floating3DRewardedMoneyBubbleUIElement;
using Zembrio::Orvelle::AdResult;

// The ad placement of the balloon. Requests are compared with it and answers are sent under it, so
// both sides of a test must use this same string.
constexpr const char* Source = "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI";

class MoneyBubbleTest : public MicroGamesTest {
 protected:
  // The list of balloon games is set before Start, and Aa is played first because its letter is in
  // that list; Sa follows for the test that needs a level outside it. ASSERT macros need a
  // function returning void, so the balloon is handed over through the field.
  void BubbleLevel() {
    GD::GameConfig::SetPrimaryMoneyBubbleGames({"A"});
    Levels({LevelIDs::Aa, LevelIDs::Sa});
    Start();
    balloon = OnScreen<Floating3DRewardedMoneyBubbleUIElement>();
    ASSERT_NE(balloon, nullptr) << "no balloon on a level of letter A";
    ASSERT_NE(balloon->Bubble(), nullptr);
  }
  void TapBalloon() { TapObject(OverlayCamera(), *balloon->Bubble()); }

  // Set by BubbleLevel and null before it. It points into the running level, so no test reads it
  // after that level has finished.
  Floating3DRewardedMoneyBubbleUIElement* balloon = nullptr;
};

TEST_F(MoneyBubbleTest, ATapAsksForTheAdOnceAndTheRewardPaysAtOnce) {
  BubbleLevel();
  // Amounts are added up rather than stored, so a reward announced twice would read 1000 instead
  // of 500.
  int shown = 0;
  GD::FeedbackTypes feedback;
  MGS::LevelManager::NonMiniGameRelatedScoreUpdated.Add([&](int amount, const GD::FeedbackTypes& f) {
    shown += amount;
    feedback = f;
  });

  TapBalloon();
  TapBalloon();  // while the ad is asked for
  EXPECT_EQ(Sent("GD_Rewarded_PrizeBalloon_Pop"), 1);
  ASSERT_NE(Parameter("GD_Rewarded_PrizeBalloon_Pop", "Type"), nullptr);
  EXPECT_EQ(*Parameter("GD_Rewarded_PrizeBalloon_Pop", "Type"),
            engine::sdk::AnalyticsParameterValue(std::string("Primary")));
  // Comparing the whole list checks the placement and the count together: the second tap must not
  // have added an entry.
  EXPECT_EQ(ads->rewardedRequests, (std::vector<std::string>{Source}));

  AdAnswers(Source, AdResult::REWARD);
  // Read straight after the ad's answer with no frame stepped in between, so a delayed payment
  // would still show 0 here.
  EXPECT_EQ(GameDataManager::Score(), 500) << "paid at once, not at the level's end";
  EXPECT_EQ(shown, 500) << "the panel shows it";
  EXPECT_EQ(feedback, (GD::FeedbackTypes{GD::FeedbackType::ImageParticleFeedback}));
  StepSeconds(1.0);
  EXPECT_FALSE(UI::UIManager::IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI))
      << "it closes when the pop has played";
}

// After an answer of NONE the block is lifted without pay, so the second tap reaches the ads again
// and the request count goes from 1 to 2.
TEST_F(MoneyBubbleTest, AnAnswerThatIsNoRewardFreesTheBalloon) {
  BubbleLevel();
  TapBalloon();
  AdAnswers(Source, AdResult::NONE);
  EXPECT_FALSE(balloon->IsBlocked());
  TapBalloon();
  EXPECT_EQ(ads->rewardedRequests.size(), 2u);
  EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(MoneyBubbleTest, WithoutAnAdItSaysSoAndCanBeTappedAgain) {
  BubbleLevel();
  // Switched off once the level is running and before the tap, so the tap itself has to find that
  // no ad is ready.
  ads->rewardedReady = false;
  TapBalloon();
  EXPECT_EQ(toast->_feedbackText->text, "No video available!");
  EXPECT_FALSE(balloon->IsBlocked());
  EXPECT_TRUE(ads->rewardedRequests.empty());
  EXPECT_EQ(Sent("GD_Rewarded_PrizeBalloon_Pop"), 1) << "the tap is counted anyway";
}

TEST_F(MoneyBubbleTest, TheBalloonLeavesWithItsLevelAndOnlyLevelsOfItsGamesHaveOne) {
  BubbleLevel();
  FinishLevel(true);
  EXPECT_FALSE(UI::UIManager::IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI));
  NextLevelStarts();  // Sa: letter S has no balloon
  EXPECT_EQ(OnScreen<Floating3DRewardedMoneyBubbleUIElement>(), nullptr);
}

}  // namespace
}  // namespace clinic::testing
