#pragma once
// What the game's ad facade needs of the ad manager, the only object that
// talks to the ad-mediation SDK. The facade's static Orvelle::AdManager holds
// one once it exists; until then there are no ads.
#include <string>

#include "platform/engine/Event.h"
#include "services/ads/AdResult.h"

namespace Zembrio::Orvelle {

class IAdManager {
 public:
  virtual ~IAdManager() = default;

  // Raised just before an interstitial / a rewarded ad is shown (ad unit id).
  virtual engine::Event<const std::string&>& InterstitialWillStart() = 0;
  virtual engine::Event<const std::string&>& RewardedWillStart() = 0;
  // Raised at the end of every shown rewarded ad (unit id, from, result).
  virtual engine::Event<const std::string&, const std::string&, AdResult>& OnRewardedVideoShowEvent() = 0;

  virtual void ShowInterstitialAd(const std::string& adUnitId, const std::string& placement) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
  virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from,
                                 const std::string& placement) = 0;
  virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
};

}  // namespace Zembrio::Orvelle
