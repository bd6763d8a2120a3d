#pragma once
// What the services reach of the ad manager, the only object that talks to the
// ad-mediation SDK. The facade's static Orvelle::AdManager holds one once it
// exists; until then there are no ads. Members beyond the requests and events
// the game's facade needs have defaults, so a test's recording manager
// implements only those.
#include <string>

#include "platform/engine/Event.h"
#include "services/ads/AdResult.h"

namespace Zembrio::Orvelle {

class IAdManager {
 public:
  virtual ~IAdManager() = default;

  // Never raised by the ad manager.
  virtual engine::Event<>& Restarted() { return _restarted; }
  // Raised just before an interstitial / a rewarded ad is shown (ad unit id).
  virtual engine::Event<const std::string&>& InterstitialWillStart() = 0;
  virtual engine::Event<const std::string&>& RewardedWillStart() = 0;
  virtual bool IsInInterstitialShowGap() { return false; }
  virtual engine::Event<>& SdkInitialized() { return _sdkInitialized; }
  virtual void InitializeMediationSDK() {}
  virtual bool IsMediationSdkInitialized() { return false; }
  virtual void Initialize() {}
  virtual std::string GetCountryCode() { return ""; }
  virtual void Restart() {}
  // (ad unit id, 0) when a banner has loaded.
  virtual engine::Event<const std::string&, float>& OnBannerLoadedEvent() { return _bannerLoaded; }
  virtual void ShowBanner(const std::string& /*adUnitId*/) {}
  virtual void HideBanner(const std::string& /*adUnitId*/) {}
  virtual void DestroyBanner(const std::string& /*adUnitId*/) {}
  // Raised at the end of every shown interstitial (CLOSE, or ERROR when it failed to display).
  virtual engine::Event<const std::string&, AdResult>& OnInterstitialShowEvent() { return _interstitialShown; }
  virtual void ShowInterstitialAd(const std::string& adUnitId, const std::string& placement) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
  // Raised at the end of every shown rewarded ad (unit id, from, result).
  virtual engine::Event<const std::string&, const std::string&, AdResult>& OnRewardedVideoShowEvent() = 0;
  virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from,
                                 const std::string& placement) = 0;
  virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;

 private:
  engine::Event<> _restarted;
  engine::Event<> _sdkInitialized;
  engine::Event<const std::string&, float> _bannerLoaded;
  engine::Event<const std::string&, AdResult> _interstitialShown;
};

}  // namespace Zembrio::Orvelle
