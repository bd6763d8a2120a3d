#pragma once
// The game's ad facade: interstitial, rewarded and banner requests on the first
// configured unit of each format, the ad-goal counting of ads found ready, and
// the ad events the game listens to. With no ad manager or no unit of a
// format, its requests return false and nothing follows.
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "services/ads/AdResult.h"

namespace Zembrio::Orvelle {

class IAdManager;

class OV_AdUtility {
 public:
  using RewardedAdAction = engine::Event<const std::string&, const std::string&, AdResult>;
  using InterstitialAdAction = engine::Event<const std::string&, const std::string&, AdResult>;

 private:
  struct StaticState {
    RewardedAdAction OnRewardedAdWatched;
    InterstitialAdAction OnInterstitialAdWatched;
    engine::Event<> InterstitialStarted;
    engine::Event<> RewardedStarted;
    engine::Event<> InterstitialClosed;
    engine::Event<> RewardedClosed;
    std::string _interstitialPlacement;
    // The ad manager whose events are joined already.
    const IAdManager* registeredWith = nullptr;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // (unitId, from, result): raised at the end of every shown rewarded ad to
  // every handler; each compares `from` with its own placement. REWARD when the
  // reward came before the ad closed, NONE when it closed without, ERROR when it
  // failed to display or when the ad manager dropped a request that found an ad ready.
  static inline RewardedAdAction& OnRewardedAdWatched = statics->OnRewardedAdWatched;
  // (unitId, target, result): the end of every shown interstitial (CLOSE or
  // ERROR), with the placement of the last interstitial request as target.
  static inline InterstitialAdAction& OnInterstitialAdWatched = statics->OnInterstitialAdWatched;
  // Raised just before an interstitial / a rewarded ad is shown.
  static inline engine::Event<>& InterstitialStarted = statics->InterstitialStarted;
  static inline engine::Event<>& RewardedStarted = statics->RewardedStarted;
  // Raised at every end of a shown interstitial / rewarded ad, whatever the result.
  static inline engine::Event<>& InterstitialClosed = statics->InterstitialClosed;
  static inline engine::Event<>& RewardedClosed = statics->RewardedClosed;

  // Whether an interstitial was loaded (an ad found ready counts for the ad
  // goals); the ad manager decides whether it shows. False at once, nothing
  // asked, without an interstitial unit.
  static bool ShowInterstitialAd(const std::string& placement);
  // Whether a rewarded ad was loaded (counted for the ad goals when it was);
  // OnRewardedAdWatched follows only when the answer is true. False at once,
  // nothing asked, without a rewarded unit.
  static bool ShowRewardedAd(const std::string& from, const std::string& placement);
  static bool HasRewardedVideo();
  static bool IsInterstitialReady();
  static bool IsInterstitialInShowGap();
  // Nothing without a banner unit.
  static void ShowBanner();
  static void HideBanner();

  // Raise the game events as the ad manager's results do; nothing calls them.
  static void HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result);
  static void HandleInterstitialAdShow(const std::string& unitId, AdResult result);
  static void Log(const std::string& /*message*/, int /*type*/ = 0) {}

  // Joins the events above to those of Orvelle::AdManager, once per ad manager;
  // run once it exists.
  static void RegisterEvents();
};

}  // namespace Zembrio::Orvelle
