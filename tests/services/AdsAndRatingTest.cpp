/*
 * Checks how ad and rating requests pass through the service layer. OV_AdUtility takes a unit from
 * AdManagerConfig and hands the request to the installed ad manager; outcomes come back from the
 * manager's events through OV_AdUtility's own events into the fixture's records. With the manager
 * or the units missing, requests return false and raise nothing. The rating test counts review
 * requests and launches at the store instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/store/StoreReview.h"
#include "services/Orvelle.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/services/ServicesTestSupport.h"

namespace Zembrio::Orvelle {
namespace {

// An ad manager with one ad loaded per format, recording the requests it gets.
class FakeAdManager final : public IAdManager {
 public:
  engine::Event<const std::string&> interstitialWillStart, rewardedWillStart;
  engine::Event<const std::string&, const std::string&, AdResult> rewardedShown;
  std::vector<std::string> requests;
  // Answers both readiness queries, whatever unit is asked about. The Show methods do not look at
  // it, so a request made while it is false is still recorded.
  bool loaded = true;

  engine::Event<const std::string&>& InterstitialWillStart() override { return interstitialWillStart; }
  engine::Event<const std::string&>& RewardedWillStart() override { return rewardedWillStart; }
  engine::Event<const std::string&, const std::string&, AdResult>& OnRewardedVideoShowEvent() override {
    return rewardedShown;
  }
  void ShowInterstitialAd(const std::string& unit, const std::string& placement) override {
    requests.push_back("interstitial " + unit + " " + placement);
  }
  bool IsInterstitialReady(const std::string&) override { return loaded; }
  void ShowRewardedVideo(const std::string& unit, const std::string& from, const std::string&) override {
    requests.push_back("rewarded " + unit + " " + from);
  }
  bool HasRewardedVideo(const std::string&) override { return loaded; }
};

class AdsTest : public services_test::ServicesTest {
 protected:
  std::vector<std::string> watched;
  int rewardedStarted = 0;

  void SetUp() override {
    ServicesTest::SetUp();
    // The result is kept as its number, so one string comparison covers unit, origin and outcome.
    OV_AdUtility::OnRewardedAdWatched.Add([this](const std::string& unit, const std::string& from, AdResult result) {
      watched.push_back(unit + " " + from + " " + std::to_string(static_cast<int>(result)));
    });
    OV_AdUtility::RewardedStarted.Add([this] { ++rewardedStarted; });
  }

  FakeAdManager& InstallAdManager() {
    auto manager = std::make_unique<FakeAdManager>();
    // Taken before the move: ownership passes to Orvelle::AdManager, but the object stays where it
    // is, so the returned reference holds as long as that manager stays installed.
    FakeAdManager& ref = *manager;
    Orvelle::AdManager = std::move(manager);
    OV_AdUtility::RegisterEvents();
    return ref;
  }
};

TEST_F(AdsTest, WithoutAnAdManagerOrUnitsEveryRequestIsFalseAndNothingFollows) {
  EXPECT_FALSE(OV_AdUtility::ShowInterstitialAd(""));
  EXPECT_FALSE(OV_AdUtility::ShowRewardedAd("SecondChance", "SecondChance"));
  EXPECT_FALSE(OV_AdUtility::HasRewardedVideo());

  // An ad manager without configured units is asked nothing.
  auto& manager = InstallAdManager();
  EXPECT_FALSE(OV_AdUtility::ShowInterstitialAd(""));
  EXPECT_FALSE(OV_AdUtility::ShowRewardedAd("SecondChance", "SecondChance"));
  EXPECT_FALSE(OV_AdUtility::HasRewardedVideo());
  EXPECT_TRUE(manager.requests.empty());

  // Leaves time for anything deferred, so the absence checks below cover late events too.
  StepSeconds(2);
  EXPECT_TRUE(watched.empty());
  EXPECT_EQ(rewardedStarted, 0);
  for (auto* destination : {design.get(), cloud.get(), appEvents.get()}) EXPECT_TRUE(destination->Events().empty());
}

TEST_F(AdsTest, RequestsGoToTheFirstUnitAndTheAdManagersOutcomesReachTheGame) {
  auto& manager = InstallAdManager();
  // With two units configured, the request must name int-1, the second string of the first entry;
  // int-2 never appears.
  Orvelle::AdManagerConfig.InterstitialAdUnits = {{"int", "int-1"}, {"int2", "int-2"}};
  Orvelle::AdManagerConfig.RewardedAdUnits = {{"rw", "rw-1"}};

  EXPECT_TRUE(OV_AdUtility::ShowInterstitialAd("LevelLoad"));
  EXPECT_TRUE(OV_AdUtility::ShowRewardedAd("SecondChance", "SecondChance"));
  manager.loaded = false;
  EXPECT_FALSE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel")) << "asked all the same";
  EXPECT_EQ(manager.requests, (std::vector<std::string>{"interstitial int-1 LevelLoad", "rewarded rw-1 SecondChance",
                                                        "rewarded rw-1 Wheel"}));

  manager.rewardedWillStart.Raise("rw-1");
  manager.rewardedShown.Raise("rw-1", "SecondChance", AdResult::REWARD);
  EXPECT_EQ(rewardedStarted, 1);
  // The trailing 3 is AdResult::REWARD cast to int by the handler in SetUp.
  EXPECT_EQ(watched, (std::vector<std::string>{"rw-1 SecondChance 3"}));
}

TEST_F(AdsTest, RateRequestsTheReviewFlowAndLaunchesItUnlessTheStoreAnswersWithAnError) {
  auto& store = world.Get<engine::sdk::StoreReview>();
  Orvelle::RatingSystem.Rate();
  EXPECT_EQ(store.RequestCount(), 1);
  EXPECT_EQ(store.LaunchCount(), 1);

  // A failing request is still counted but launches nothing: requests go from 1 to 2 while
  // launches stay at 1.
  store.SetRequestsFail(true);
  Orvelle::RatingSystem.Rate();
  EXPECT_EQ(store.RequestCount(), 2);
  EXPECT_EQ(store.LaunchCount(), 1);
}

}  // namespace
}  // namespace Zembrio::Orvelle
