/*
 * Turns the game's ad requests into calls on the installed ad manager and passes the manager's
 * events back through the game's static events. A request to show an interstitial or rewarded ad
 * takes the first unit of its format, returns false without a unit or a manager, counts an ad
 * found ready, then calls the manager with exceptions caught. Results come back through the
 * handlers RegisterEvents adds, so that must run once the manager is installed. The state kept
 * between calls is the last interstitial placement and the manager already joined.
 */
#include "services/ads/OV_AdUtility.h"

#include <fmt/format.h>

#include <exception>

#include "platform/engine/Log.h"
#include "services/Orvelle.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"

namespace Zembrio::Orvelle {

namespace {

// Points into the configured list instead of copying, so the result holds only while that list is
// unchanged. An empty list gives null.
const std::string* FirstUnit(const std::vector<AdManagerConfig::AdInfo>& units) {
  return units.empty() ? nullptr : &units.front().id;
}

// The game's handlers run inside the ad manager's request; what they throw is
// passed on to here and ends as a log line, never in the game's frame.
template <typename F>
void Request(std::string_view what, F&& call) {
  try {
    call();
  } catch (...) {
    std::string message = "unknown exception";
    try {
      // Rethrows the exception being handled to tell its type: a std::exception supplies its own
      // text, anything else keeps the default message.
      throw;
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
    engine::Debug::LogError(fmt::format("OV_AdUtility.{}: {}", what, message));
  }
}

}  // namespace

bool OV_AdUtility::ShowInterstitialAd(const std::string& placement) {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.InterstitialAdUnits);
  IAdManager* adManager = Orvelle::AdManager.get();
  if (!unit || !adManager) return false;
  // Read before the show call, which may change the answer. It decides the count and the return
  // value, but the request goes to the manager either way.
  const bool ready = adManager->IsInterstitialReady(*unit);
  if (ready) OV_AppTrackingAnalyticUtility::SetInterstitialAdCount();
  // Stored before the request because events may be raised inside it, and HandleInterstitialAdShow
  // reads this value.
  statics->_interstitialPlacement = placement;
  Request("ShowInterstitialAd", [&] { adManager->ShowInterstitialAd(*unit, placement); });
  return ready;
}

bool OV_AdUtility::ShowRewardedAd(const std::string& from, const std::string& placement) {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.RewardedAdUnits);
  IAdManager* adManager = Orvelle::AdManager.get();
  if (!unit || !adManager) return false;
  const bool ready = adManager->HasRewardedVideo(*unit);
  if (ready) OV_AppTrackingAnalyticUtility::SetRewardedAdCount();
  Request("ShowRewardedAd", [&] { adManager->ShowRewardedVideo(*unit, from, placement); });
  return ready;
}

bool OV_AdUtility::HasRewardedVideo() {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.RewardedAdUnits);
  return unit && Orvelle::AdManager && Orvelle::AdManager->HasRewardedVideo(*unit);
}

bool OV_AdUtility::IsInterstitialReady() {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.InterstitialAdUnits);
  return unit && Orvelle::AdManager && Orvelle::AdManager->IsInterstitialReady(*unit);
}

bool OV_AdUtility::IsInterstitialInShowGap() {
  return Orvelle::AdManager && Orvelle::AdManager->IsInInterstitialShowGap();
}

void OV_AdUtility::ShowBanner() {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.BannerAdUnits);
  if (unit && Orvelle::AdManager) Orvelle::AdManager->ShowBanner(*unit);
}

void OV_AdUtility::HideBanner() {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.BannerAdUnits);
  if (unit && Orvelle::AdManager) Orvelle::AdManager->HideBanner(*unit);
}

void OV_AdUtility::HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result) {
  if (OnRewardedAdWatched.HasHandlers()) OnRewardedAdWatched.Raise(unitId, from, result);
}

void OV_AdUtility::HandleInterstitialAdShow(const std::string& unitId, AdResult result) {
  if (OnInterstitialAdWatched.HasHandlers())
    OnInterstitialAdWatched.Raise(unitId, statics->_interstitialPlacement, result);
}

void OV_AdUtility::RegisterEvents() {
  IAdManager* adManager = Orvelle::AdManager.get();
  if (!adManager || adManager == statics->registeredWith) return;
  // Compared by address above, so a repeated call with the same manager adds no second set of
  // handlers.
  statics->registeredWith = adManager;
  adManager->InterstitialWillStart().Add([](const std::string&) { InterstitialStarted.Raise(); });
  adManager->RewardedWillStart().Add([](const std::string&) { RewardedStarted.Raise(); });
  adManager->OnRewardedVideoShowEvent().Add([](const std::string& unitId, const std::string& from, AdResult result) {
    // The result goes out before the closing event, so RewardedClosed listeners run after the
    // reward has been handed on.
    HandleRewardedAdShow(unitId, from, result);
    RewardedClosed.Raise();
  });
  adManager->OnInterstitialShowEvent().Add([](const std::string& unitId, AdResult result) {
    HandleInterstitialAdShow(unitId, result);
    InterstitialClosed.Raise();
  });
}

}  // namespace Zembrio::Orvelle
