#include "services/ads/OV_AdUtility.h"

#include "platform/engine/StaticReset.h"
#include "services/Orvelle.h"

namespace Zembrio::Orvelle {

OV_AdUtility::RewardedAdAction OV_AdUtility::OnRewardedAdWatched;
engine::Event<> OV_AdUtility::InterstitialStarted;
engine::Event<> OV_AdUtility::RewardedStarted;
std::string OV_AdUtility::_interstitialPlacement;

namespace {

[[maybe_unused]] const int resetRegistered = engine::StaticReset::Register([] { OV_AdUtility::ResetStatics(); });

const std::string* FirstUnit(const std::vector<AdManagerConfig::AdInfo>& units) {
  return units.empty() ? nullptr : &units.front().id;
}

}  // namespace

void OV_AdUtility::ResetStatics() {
  OnRewardedAdWatched.Clear();
  InterstitialStarted.Clear();
  RewardedStarted.Clear();
  _interstitialPlacement.clear();
}

bool OV_AdUtility::ShowInterstitialAd(const std::string& placement) {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.InterstitialAdUnits);
  IAdManager* adManager = Orvelle::AdManager.get();
  if (!unit || !adManager) return false;
  // Ad-goal counting of a ready ad joins here with the attribution ad goals.
  const bool ready = adManager->IsInterstitialReady(*unit);
  _interstitialPlacement = placement;
  adManager->ShowInterstitialAd(*unit, placement);
  return ready;
}

bool OV_AdUtility::ShowRewardedAd(const std::string& from, const std::string& placement) {
  const std::string* unit = FirstUnit(Orvelle::AdManagerConfig.RewardedAdUnits);
  IAdManager* adManager = Orvelle::AdManager.get();
  if (!unit || !adManager) return false;
  // Ad-goal counting of a ready ad joins here with the attribution ad goals.
  const bool ready = adManager->HasRewardedVideo(*unit);
  adManager->ShowRewardedVideo(*unit, from, placement);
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

void OV_AdUtility::RegisterEvents() {
  IAdManager* adManager = Orvelle::AdManager.get();
  if (!adManager) return;
  adManager->InterstitialWillStart().Add([](const std::string&) { InterstitialStarted.Raise(); });
  adManager->RewardedWillStart().Add([](const std::string&) { RewardedStarted.Raise(); });
  adManager->OnRewardedVideoShowEvent().Add([](const std::string& unitId, const std::string& from, AdResult result) {
    OnRewardedAdWatched.Raise(unitId, from, result);
  });
}

}  // namespace Zembrio::Orvelle
