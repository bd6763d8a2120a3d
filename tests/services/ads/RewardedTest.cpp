/*
 * Sends rewarded-ad requests through OV_AdUtility to a scripted ad SDK and checks what the game
 * hears, which events go out and which counters are saved. Each test queues its load answers
 * before Start, moves the clock with the Step helpers and then makes its requests. Take is
 * compared with an ordered list of what the game has heard since the last check, so a missing,
 * extra or misplaced callback fails the test.
 */
#include <gtest/gtest.h>

#include "services/userproperties/UserProperties.h"
#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

class RewardedTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The other two formats are given their answers here, so a test body scripts rewarded loads
    // only.
    sdk.QueueLoad(AdFormat::Interstitial, Pending());
    sdk.QueueLoad(AdFormat::Banner, Pending());
  }
};

TEST_F(RewardedTest, TheEndOfAShownAdReachesTheGameWithTheFromOfItsRequest) {
  struct Case {
    const char* story;
    ShowAnswer show;
    const char* result;
  };
  const std::vector<Case> cases{
      {"reward, then hide", ShowAnswer{true, AdErrorCode::DisplayFailed, 3, true, true}, "REWARD"},
      {"hide without reward", ShowAnswer{true, AdErrorCode::DisplayFailed, 3, false, true}, "NONE"},
      {"display failure", ShowAnswer{false, AdErrorCode::DisplayFailed, 0, true, true}, "ERROR"},
  };
  // The <= queues four fills for three cases: each round uses up one ad, and the fourth is the one
  // the last check of the test finds ready.
  for (std::size_t i = 0; i <= cases.size(); ++i) sdk.QueueLoad(AdFormat::Rewarded, Filled(0));
  Start();
  StepSeconds(0.5);

  int showErrors = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    StepSeconds(1.5);
    ASSERT_TRUE(OV_AdUtility::HasRewardedVideo());
    sdk.QueueShow(AdFormat::Rewarded, c.show);
    EXPECT_TRUE(OV_AdUtility::ShowRewardedAd("SecondChance", "SecondChance"));
    EXPECT_EQ(Callback("rwOpp", "status"), "showed");
    EXPECT_EQ(Parameter<std::string>("AD_REW_OPP", "from"), "SecondChance");
    EXPECT_EQ(Parameter<std::string>("AD_REW_START_AppLovin", "from"), "SecondChance");
    // With the 1.5 s at the top of the loop this puts the requests 5 s apart.
    StepSeconds(3.5);
    // The start is heard in the failure case too, so "rw start" alone does not prove that an ad
    // was displayed; the result word does.
    EXPECT_EQ(Take(), (std::vector<std::string>{"rw start", std::string("rw watched rw-1 SecondChance ") + c.result,
                                                "rw closed"}));
    // Sent counts over the whole test, so the expected total runs 0, 0, 1.
    if (c.show.displays == false) ++showErrors;
    EXPECT_EQ(Sent("AD_REW_SHOW_ERROR"), showErrors);
  }
  EXPECT_EQ(Parameter<std::string>("AD_REW_SHOW_ERROR", "Code"), "DisplayFailed");
  EXPECT_EQ(Parameter<int>("AD_REW_START_AppLovin", "ShowOrder"), 3);
  EXPECT_EQ(Callback("rwShown", "ShowOrder"), "3");
  EXPECT_EQ(Prefs().GetInt("OV_count_RV"), 3);
  EXPECT_EQ(Prefs().GetInt("OV_count_INT"), 0);
  EXPECT_TRUE(OV_AdUtility::HasRewardedVideo()) << "a new ad after each end";
}

TEST_F(RewardedTest, WithoutALoadedAdOnlyTheOpportunityIsReportedAndTheCallerIsToldAtOnce) {
  sdk.QueueLoad(AdFormat::Rewarded, Pending());
  Start();
  StepUntil(4);
  EXPECT_FALSE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel"));
  EXPECT_EQ(Callback("rwOpp", "first"), "4.00");
  EXPECT_EQ(Callback("rwOpp", "status"), "notFilled");
  EXPECT_EQ(Sent("AD_REW_OPP"), 1);
  StepSeconds(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Sent("AD_REW_START_AppLovin"), 0);
  EXPECT_EQ(Prefs().GetInt("OV_AD_INT_COUNT"), 0) << "no ad-goal points without a ready ad";
}

TEST_F(RewardedTest, ARequestDroppedByTheSpamGuardWhileAnAdIsReadyIsAnsweredWithErrorForItsOwnFrom) {
  sdk.QueueLoad(AdFormat::Rewarded, Filled(3.5 - 1.0 / 60));  // loaded at 3.5 s
  sdk.QueueLoad(AdFormat::Rewarded, Pending());
  Start();
  StepUntil(3);
  EXPECT_FALSE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel"));
  StepUntil(3.3);
  EXPECT_FALSE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel")) << "dropped, but the caller was told no";
  StepUntil(3.7);
  ASSERT_TRUE(OV_AdUtility::HasRewardedVideo());
  EXPECT_TRUE(OV_AdUtility::ShowRewardedAd("Chest", "Chest")) << "dropped, 0.7 s after the first";
  EXPECT_TRUE(heard.empty()) << "the answer comes after the call has returned";
  StepFrames(1);
  // No "rw start" comes before this answer, and it names Chest, the dropped request, not Wheel,
  // the one that was counted.
  EXPECT_EQ(Take(), (std::vector<std::string>{"rw watched rw-1 Chest ERROR", "rw closed"}));
  EXPECT_EQ(Sent("AD_REW_OPP"), 1);
  EXPECT_EQ(sdk.ShowCount(AdFormat::Rewarded), 0);
  EXPECT_TRUE(OV_AdUtility::HasRewardedVideo()) << "the ad waits for the next request";

  // 4.2 s is 1.2 s after the counted request and 0.5 s after the dropped one; by then a request is
  // accepted again.
  StepUntil(4.2);
  EXPECT_TRUE(OV_AdUtility::ShowRewardedAd("Chest", "Chest"));
  StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"rw start", "rw watched rw-1 Chest REWARD", "rw closed"}));
}

}  // namespace
}  // namespace ads_test
