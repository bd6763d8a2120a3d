#pragma once
// An ad manager for tests: it records what the game asked for and never shows an ad.
#include <memory>
#include <string>
#include <vector>

#include "services/Orvelle.h"
#include "services/ads/IAdManager.h"

namespace clinic::testing {

class RecordingAdManager final : public Zembrio::Orvelle::IAdManager {
 public:
  engine::Event<const std::string&>& InterstitialWillStart() override { return _interstitialWillStart; }
  engine::Event<const std::string&>& RewardedWillStart() override { return _rewardedWillStart; }
  engine::Event<const std::string&, const std::string&, Zembrio::Orvelle::AdResult>& OnRewardedVideoShowEvent()
      override {
    return _rewardedShown;
  }
  void ShowInterstitialAd(const std::string& /*adUnitId*/, const std::string& placement) override {
    interstitialRequests.push_back(placement);
  }
  bool IsInterstitialReady(const std::string& /*adUnitId*/) override { return false; }
  void ShowRewardedVideo(const std::string& /*adUnitId*/, const std::string& from,
                         const std::string& /*placement*/) override {
    rewardedRequests.push_back(from);
  }
  bool HasRewardedVideo(const std::string& /*adUnitId*/) override { return rewardedReady; }

  bool rewardedReady = false;  // a test that offers rewarded ads says when one is ready

  std::vector<std::string> interstitialRequests;
  std::vector<std::string> rewardedRequests;

 private:
  engine::Event<const std::string&> _interstitialWillStart;
  engine::Event<const std::string&> _rewardedWillStart;
  engine::Event<const std::string&, const std::string&, Zembrio::Orvelle::AdResult> _rewardedShown;
};

// Installs one in the services facade with one unit of each format; run after the World is created.
inline RecordingAdManager& InstallRecordingAdManager() {
  using Zembrio::Orvelle::Orvelle;
  Orvelle::AdManagerConfig.InterstitialAdUnits = {{"Interstitial", "test-interstitial"}};
  Orvelle::AdManagerConfig.RewardedAdUnits = {{"Rewarded", "test-rewarded"}};
  auto manager = std::make_unique<RecordingAdManager>();
  RecordingAdManager& ref = *manager;
  Orvelle::AdManager = std::move(manager);
  return ref;
}

}  // namespace clinic::testing
