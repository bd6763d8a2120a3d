#pragma once
// The game's ad facade: interstitial and rewarded requests on the first
// configured unit of each format, and the ad events the game listens to. With
// no ad manager or no unit of a format, requests return false and nothing follows.
#include <string>

#include "platform/engine/Event.h"
#include "services/ads/AdResult.h"

namespace Zembrio::Orvelle {

class OV_AdUtility {
 public:
  // (unitId, from, result): raised at the end of every shown rewarded ad to
  // every handler; each compares `from` with its own placement.
  using RewardedAdAction = engine::Event<const std::string&, const std::string&, AdResult>;
  static RewardedAdAction OnRewardedAdWatched;
  // Raised just before an interstitial / a rewarded ad is shown.
  static engine::Event<> InterstitialStarted;
  static engine::Event<> RewardedStarted;

  // Whether an interstitial was loaded; the ad manager decides whether it shows.
  static bool ShowInterstitialAd(const std::string& placement);
  // Whether a rewarded ad was loaded; OnRewardedAdWatched follows only when one shows.
  static bool ShowRewardedAd(const std::string& from, const std::string& placement);
  static bool HasRewardedVideo();
  static bool IsInterstitialReady();

  // Joins the events above to those of Orvelle::AdManager; run once the ad manager exists.
  static void RegisterEvents();

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();

 private:
  static std::string _interstitialPlacement;
};

}  // namespace Zembrio::Orvelle
