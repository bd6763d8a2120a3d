// The shown-ad attribution event tells whether the install is less than a day
// old, from the install date the boot records.
#include <chrono>

#include "services/sessions/IOSATTConversionManager.h"
#include "tests/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

using namespace std::chrono_literals;

class FirstDayTest : public AdsFixture {
 protected:
  std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 8h;
  void SetUp() override {
    AdsFixture::SetUp();
    world.SetUtcClock([this] { return now; });
  }
};

TEST_F(FirstDayTest, AnAdShownInTheFirstDayAfterInstallSaysSoAndOneAfterItDoesNot) {
  Zembrio::Orvelle::IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
  sdk.QueueLoad(AdFormat::Rewarded, Filled(1.0));
  sdk.QueueLoad(AdFormat::Rewarded, Filled(1.0));
  sdk.QueueShow(AdFormat::Rewarded, ShowAnswer{true, AdErrorCode::DisplayFailed, 2, true, true});
  Start();
  StepUntil(1.5);
  now += 23h;
  ASSERT_TRUE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel"));
  EXPECT_EQ(Callback("rwShown", "InFirstDay"), "True");

  StepUntil(6);
  now += 1h;
  ASSERT_TRUE(OV_AdUtility::ShowRewardedAd("Wheel", "Wheel"));
  EXPECT_EQ(attribution.Count("rwShown"), 2);
  EXPECT_EQ(Callback("rwShown", "InFirstDay"), "False");
}

}  // namespace
}  // namespace ads_test
