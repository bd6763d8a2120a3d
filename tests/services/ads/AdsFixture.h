#pragma once
// The ad manager over the mediation stand-in, with analytics running, units
// for each format, the attribution tokens set, and the game's ad events
// recorded as lines.
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ads/MediationSdk.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/Orvelle.h"
#include "services/ads/AdManager.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace ads_test {

using engine::sdk::AdErrorCode;
using engine::sdk::AdFormat;
using engine::sdk::LoadAnswer;
using engine::sdk::ShowAnswer;
using Zembrio::Orvelle::AdManager;
using Zembrio::Orvelle::AdResult;
using Zembrio::Orvelle::OV_AdUtility;

inline std::string ResultName(AdResult result) {
  switch (result) {
    case AdResult::NONE:
      return "NONE";
    case AdResult::CLOSE:
      return "CLOSE";
    case AdResult::ERROR:
      return "ERROR";
    case AdResult::REWARD:
      return "REWARD";
  }
  return "?";
}

// A filled load answer after `delay` seconds, carrying the given revenue.
inline LoadAnswer Filled(double delay, double revenue = 0.002, std::string precision = "exact",
                         std::string network = "NetA") {
  LoadAnswer answer;
  answer.delaySeconds = delay;
  answer.info.networkName = network;
  answer.info.networkPlacement = "place-7";
  answer.info.creativeId = "cr-1";
  answer.info.revenue = revenue;
  answer.info.revenuePrecision = precision;
  answer.info.waterfall = {"WfA", "TestB", 120, {{"Other", 30}, {network, 80}}};
  return answer;
}

// Never answers within a test.
inline LoadAnswer Pending() {
  LoadAnswer answer;
  answer.delaySeconds = 1e6;
  return answer;
}

class AdsFixture : public services_test::ServicesTest {
 protected:
  using Orvelle = Zembrio::Orvelle::Orvelle;

  engine::sdk::MediationSdk& sdk = world.Get<engine::sdk::MediationSdk>();
  engine::sdk::AttributionSdk& attribution = world.Get<engine::sdk::AttributionSdk>();
  // "start", "closed", "watched <unit> <from|target> <result>" in the order the game heard them.
  std::vector<std::string> heard;

  void SetUp() override {
    ServicesTest::SetUp();
    services_test::StartAnalytics(world);
    Orvelle::AdManagerConfig.SDKKey = "sdk-key";
    Orvelle::AdManagerConfig.BannerAdUnits = {{"Banner", "banner-1"}};
    Orvelle::AdManagerConfig.InterstitialAdUnits = {{"Interstitial", "int-1"}, {"Interstitial2", "int-2"}};
    Orvelle::AdManagerConfig.RewardedAdUnits = {{"Rewarded", "rw-1"}};
    Zembrio::Orvelle::AppTrackingManagerConfig tracking;
    tracking.interstitialEventId = "intShown";
    tracking.interstitialOppEventId = "intOpp";
    tracking.rewardedEventId = "rwShown";
    tracking.rewardedOppEventId = "rwOpp";
    Orvelle::AppTrackingManager.Initialize(tracking);

    OV_AdUtility::InterstitialStarted.Add([this] { heard.push_back("int start"); });
    OV_AdUtility::RewardedStarted.Add([this] { heard.push_back("rw start"); });
    OV_AdUtility::InterstitialClosed.Add([this] { heard.push_back("int closed"); });
    OV_AdUtility::RewardedClosed.Add([this] { heard.push_back("rw closed"); });
    OV_AdUtility::OnRewardedAdWatched.Add([this](const std::string& unit, const std::string& from, AdResult result) {
      heard.push_back("rw watched " + unit + " " + from + " " + ResultName(result));
    });
    OV_AdUtility::OnInterstitialAdWatched.Add(
        [this](const std::string& unit, const std::string& target, AdResult result) {
          heard.push_back("int watched " + unit + " " + target + " " + ResultName(result));
        });
  }

  // Starts the ad manager; the SDK answers its start in the next frame and asks for the first ads.
  AdManager& Start() {
    AdManager& manager = AdManager::Install();
    manager.Initialize();
    return manager;
  }

  double Now() const { return world.Time().realtimeSinceStartup; }
  // Frames of 1/60 s until real time has reached `seconds`.
  void StepUntil(double seconds) {
    while (Now() < seconds - 1e-9) StepFrames(1);
  }

  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  // The app-events destination keeps the parameters' types (the cloud's turn text), so it is the one read here.
  int Sent(std::string_view name) const { return appEvents->Count(name); }
  const Recording::Event* Last(std::string_view name) const { return appEvents->Last(name); }
  template <typename T>
  std::optional<T> Parameter(std::string_view event, std::string_view parameter) const {
    const Recording::Event* e = Last(event);
    if (!e) return std::nullopt;
    const auto* value = e->Find(parameter);
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
  }
  std::optional<std::string> Callback(std::string_view token, std::string_view parameter) const {
    const auto* e = attribution.Last(token);
    return e ? e->Find(parameter) : std::nullopt;
  }
};

}  // namespace ads_test
