// What the ad manager takes from the rest of the services: whether the
// install is less than a day old, from the install date the boot records, and
// the facade's banner colour.
#include <chrono>

#include "platform/engine/GameObject.h"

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

TEST_F(FirstDayTest, TheFirstBannerTakesTheFacadesBackgroundColour) {
  const engine::Color teal{0.0f, 0.5f, 0.5f, 1.0f};
  world.CreateObject("Orvelle").AddComponent<Orvelle>().BannerBackgroundColor = teal;
  sdk.QueueLoad(AdFormat::Banner, Filled(0.5));
  Start();
  StepUntil(1.0);
  const auto* banner = sdk.BannerOf("banner-1");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->backgroundColor, teal);
}

}  // namespace
}  // namespace ads_test
