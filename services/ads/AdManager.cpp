/*
 * Runs banner, interstitial and rewarded ads through the mediation SDK, from loading to the
 * analytics, attribution and lifetime-value reports. Initialize subscribes to the SDK's events and
 * starts it; OnSdkInitialized then requests the first full-screen ads, and after that a hidden or
 * failed one requests its successor. Loading a full-screen ad leaves a fill record, which
 * ShowFullscreen and the paid-impression handler read for their reports. SDK callbacks and delayed
 * calls check a weak pointer to _alive, so that they do not touch a destroyed manager. The outcome
 * of a show reaches the game through the result events.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/sdk/analytics/AppEventsSdk.h"
#include "services/Orvelle.h"
#include "services/ads/AdManagerLinks.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/apptracking/AppTrackingEvent.h"
#include "services/ltv/AdvancedBiddingECMPs.h"
#include "services/ltv/ConversionValuesManager.h"
#include "services/ltv/UserLtvAnalytics.h"
#include "services/remoteconfig/RCDefaultValues.h"
#include "services/userproperties/UserProperties.h"

namespace Zembrio::Orvelle {

namespace {

using engine::sdk::AdErrorInfo;
using engine::sdk::AdFormat;
using engine::sdk::AdInfo;
using engine::sdk::MediationSdk;

// The mediation's name in the ad events and the attribution events.
constexpr const char* MediationEventSuffix = "AppLovin";
constexpr const char* MediationAttributionName = "applovin";

MediationSdk& Sdk() { return MediationSdk::Current(); }

// The text of the exception being handled; for use inside a catch block.
std::string CurrentExceptionMessage() {
  // The bare throw raises the current exception again so that the handlers below can sort it by
  // type. With no exception being handled it would end the process through std::terminate.
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// "0.00" in the invariant culture.
std::string TwoDecimals(double value) { return fmt::format("{:.2f}", value); }

// Runs `call` and logs what it throws: the SDK's frame never sees a handler's failure.
template <typename F>
void Guarded(std::string_view what, F&& call) {
  try {
    call();
  } catch (...) {
    engine::Debug::LogError(fmt::format("AdManager: {} failed: {}", what, CurrentExceptionMessage()));
  }
}

}  // namespace

AdManager& AdManager::Install() {
  auto manager = std::make_unique<AdManager>();
  // The reference stays valid after the move, which hands over the pointer and leaves the object
  // where it is. The assignment destroys an ad manager installed earlier, and that one's _alive
  // expires with it.
  AdManager& installed = *manager;
  Orvelle::AdManager = std::move(manager);
  OV_AdUtility::RegisterEvents();
  return installed;
}

AdManager::AdManager() {
  std::weak_ptr<bool> alive = _alive;
  AdLinks::AddApplicationPauseHandler([this, alive](bool paused) {
    if (!alive.expired()) OnApplicationPauseStatusChanged(paused);
  });
}

AdManager::~AdManager() = default;

double AdManager::Now() { return engine::Time::realtimeSinceStartup(); }

void AdManager::OnApplicationPauseStatusChanged(bool paused) {
  if (paused) {
    // The counter has two uses: the moment of the pause while paused, the length of the pause
    // afterwards. A pause at 100 and a resume at 130 leave 30 in it and add 30 to the total. This
    // relies on pauses and resumes alternating.
    _backgroundTimeCounter = Now();
  } else {
    _backgroundTimeCounter = Now() - _backgroundTimeCounter;
    _totalBackgroundTime += _backgroundTimeCounter;
  }
}

// ---- start ----

void AdManager::Initialize() {
  // Subscribing comes first so that the SDK's Initialized event, which starts all loading, finds
  // its handler.
  SubscribeSdkCallbacks();
  InitializeMediationSDK();
}

void AdManager::SubscribeSdkCallbacks() {
  // A second set of handlers would report each paid impression twice and request two loads after
  // each hidden ad.
  if (_subscribed) {
    engine::Debug::LogWarning("AdManager: initialised already; the SDK is started again without new subscriptions");
    return;
  }
  _subscribed = true;
  MediationSdk& sdk = Sdk();
  std::weak_ptr<bool> alive = _alive;
  // Every handler checks that this ad manager still exists: the SDK lives with the world.
  const auto bind = [this, alive](auto member) {
    // Fits only members that take exactly the arguments of the SDK event. Handlers that need
    // fewer, or a fill record as well, are wrapped in lambdas of their own.
    return [this, alive, member](const auto&... args) {
      if (!alive.expired()) (this->*member)(args...);
    };
  };

  sdk.Initialized.Add([this, alive](const engine::sdk::SdkConfiguration& configuration) {
    if (!alive.expired()) OnSdkInitialized(configuration);
  });

  sdk.BannerEvents.Loaded.Add([this, alive](const std::string& unit, const AdInfo&) {
    if (!alive.expired()) OnBannerLoaded(unit);
  });
  sdk.BannerEvents.LoadFailed.Add(bind(&AdManager::OnBannerLoadFailed));
  sdk.BannerEvents.RevenuePaid.Add(bind(&AdManager::OnBannerRevenuePaid));

  auto& interstitial = sdk.InterstitialEvents;
  interstitial.Loaded.Add(bind(&AdManager::OnInterstitialLoaded));
  interstitial.LoadFailed.Add(bind(&AdManager::OnInterstitialLoadFailed));
  interstitial.Hidden.Add([this, alive](const std::string& unit, const AdInfo&) {
    if (!alive.expired()) OnInterstitialHidden(unit);
  });
  interstitial.DisplayFailed.Add([this, alive](const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
    if (!alive.expired()) OnInterstitialDisplayFailed(unit, error);
  });
  interstitial.RevenuePaid.Add([this, alive](const std::string& unit, const AdInfo&) {
    if (!alive.expired()) OnFullscreenRevenuePaid(_interstitialFillData, unit);
  });

  auto& rewarded = sdk.RewardedEvents;
  rewarded.Loaded.Add(bind(&AdManager::OnRewardedLoaded));
  rewarded.LoadFailed.Add(bind(&AdManager::OnRewardedLoadFailed));
  rewarded.RevenuePaid.Add([this, alive](const std::string& unit, const AdInfo&) {
    if (!alive.expired()) OnFullscreenRevenuePaid(_rewardedFillData, unit);
  });
  rewarded.Hidden.Add([this, alive](const std::string& unit, const AdInfo&) {
    if (!alive.expired()) OnRewardedHidden(unit);
  });
  rewarded.DisplayFailed.Add([this, alive](const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
    if (!alive.expired()) OnRewardedDisplayFailed(unit, error);
  });
  rewarded.RewardReceived.Add([this, alive](const std::string&, const engine::sdk::Reward&, const AdInfo&) {
    if (!alive.expired()) OnRewardedReceivedReward();
  });

  // The first banner that loads takes the game's background colour.
  auto firstBanner = std::make_shared<engine::EventToken>();
  *firstBanner = sdk.BannerEvents.Loaded.Add([alive, firstBanner](const std::string& unit, const AdInfo&) {
    // The handler is built before Add returns its token, so it reads the token through a shared
    // pointer that is filled in afterwards. Removing itself makes it run for one load only, and
    // later loads leave the background as it is.
    Sdk().BannerEvents.Loaded.Remove(*firstBanner);
    if (!alive.expired()) Sdk().SetBannerBackgroundColor(unit, AdLinks::BannerBackgroundColor());
  });
}

void AdManager::InitializeMediationSDK() {
  const AdManagerConfig& config = Orvelle::AdManagerConfig;
  MediationSdk& sdk = Sdk();
  sdk.SetSdkKey(config.SDKKey);
  // Cleared so that a repeated Initialize does not list the units twice. The SDK is told of all
  // units in the four lists, and Restart passes the same list again.
  _units.clear();
  for (const auto* list :
       {&config.BannerAdUnits, &config.InterstitialAdUnits, &config.RewardedAdUnits, &config.RichMediaAdUnits})
    for (const auto& unit : *list) _units.push_back(unit.id);
  // The first unit of each list is the one this class loads or shows by itself. A format without
  // units gets an empty id, which RequestLoad and OnSdkInitialized take to mean that the format is
  // not used.
  const auto first = [](const std::vector<AdManagerConfig::AdInfo>& list) {
    return list.empty() ? std::string() : list.front().id;
  };
  _bannerAdUnitId = first(config.BannerAdUnits);
  _interstitialAdUnitId = first(config.InterstitialAdUnits);
  _rewardedAdUnitId = first(config.RewardedAdUnits);
  _richMediaAdUnitId = first(config.RichMediaAdUnits);
  sdk.InitializeSdk(_units);
}

bool AdManager::IsMediationSdkInitialized() { return Sdk().IsInitialized(); }

std::string AdManager::GetCountryCode() { return Sdk().Configuration().countryCode; }

void AdManager::Restart() {
  Sdk().InitializeSdk(_units);
  // The show gap starts anew with a restart, as if an interstitial had just been closed.
  _interstitialGapTimer = Now();
}

void AdManager::OnSdkInitialized(const engine::sdk::SdkConfiguration& configuration) {
  MediationSdk& sdk = Sdk();
  if (configuration.consentDialogState == engine::sdk::ConsentDialogState::Applies) sdk.ShowConsentDialog();
  // Guarded so that a handler that throws cannot keep the first ads from being requested.
  Guarded("an SdkInitialized handler", [&] { _sdkInitialized.Raise(); });
  LoadInterstitial();
  LoadRewardedAd();
  // Tested after the two load requests, so that a game without banners still gets its full-screen
  // ads.
  if (_bannerAdUnitId.empty()) {
    engine::Debug::LogWarning("AdManager: no banner unit is configured; no banner is shown");
    return;
  }
  sdk.CreateBanner(_bannerAdUnitId, engine::sdk::BannerPosition::BottomCenter);
  // Transparent until a banner has loaded; the one-time handler from SubscribeSdkCallbacks then
  // sets the game's colour.
  sdk.SetBannerBackgroundColor(_bannerAdUnitId, engine::Color::clear);
  sdk.ShowBanner(_bannerAdUnitId);
}

// ---- loading ----

void AdManager::LoadInterstitial() { RequestLoad(AdFormat::Interstitial); }

void AdManager::LoadRewardedAd() { RequestLoad(AdFormat::Rewarded); }

// Requests one ad, at once or after a gap that depends on how many requests have gone out since
// the last successful load. The load handlers set the count back to 0, and a failed load calls
// this again with the count left standing, which is what moves the retries along the gap table.
void AdManager::RequestLoad(AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  // A format without a unit would be requested every 64 s for ever, for nothing.
  if ((rewarded ? _rewardedAdUnitId : _interstitialAdUnitId).empty()) {
    engine::Debug::LogWarning(
        fmt::format("AdManager: no {} unit is configured; none is loaded", rewarded ? "rewarded" : "interstitial"));
    return;
  }
  int& attempt = rewarded ? _rvReqAttempt : _intReqAttempt;
  // The request time is taken inside the lambda, so for a delayed retry it marks the real request
  // and leaves out the wait.
  const auto load = [this, rewarded] {
    if (rewarded) {
      _rvReqTime = Now();
      Sdk().LoadRewardedAd(_rewardedAdUnitId);
    } else {
      _intReqTime = Now();
      Sdk().LoadInterstitial(_interstitialAdUnitId);
    }
  };
  const int n = attempt;
  attempt = n + 1;
  // The count starts at 0 after a load, so the first request goes out at once and leaves 1. If it
  // fails, the next call has n = 1 and waits RequestGaps[1].
  if (n < 1) {
    load();
    return;
  }
  // The index stops at 6, so the sixth failure in a row and those after it wait the same last gap:
  // n = 9 still reads RequestGaps[6].
  const int wait = RequestGaps[static_cast<std::size_t>(std::min(6, n))];
  std::weak_ptr<bool> alive = _alive;
  AdLinks::DoAfterSecondsRealtime(static_cast<float>(wait), [alive, load] {
    if (!alive.expired()) load();
  });
}

void AdManager::OnInterstitialLoaded(const std::string&, const AdInfo& info) {
  // The record is replaced at each load. The next load is requested only when the ad on show has
  // been hidden or has failed, so during the show request the record still describes the ad being
  // shown.
  _interstitialFillData.emplace(info);
  _intReqAttempt = 0;
}

void AdManager::OnRewardedLoaded(const std::string&, const AdInfo& info) {
  _rewardedFillData.emplace(info);
  _rvReqAttempt = 0;
  // The result starts at NONE with each loaded ad, so a reward from the one before is not carried
  // over.
  _result = AdResult::NONE;
}

void AdManager::OnInterstitialLoadFailed(const std::string&, const AdErrorInfo& error) {
  // The event name becomes AD_INT_REQ_ERROR, with the SDK's error code as its parameter. The
  // attempt count is left alone, so the reload below waits its gap.
  SendErrorEvent(AdAnalyticEvents::AD_INT_REQ, error);
  LoadInterstitial();
}

void AdManager::OnRewardedLoadFailed(const std::string&, const AdErrorInfo& error) {
  SendErrorEvent(AdAnalyticEvents::AD_REW_REQ, error);
  LoadRewardedAd();
}

void AdManager::SendErrorEvent(AdAnalyticEvents stem, const AdErrorInfo& error) {
  OV_AnalyticsUtility::SendEventWithParameters(
      AdEventName(stem, AdRequestStatus::ERROR),
      AnalyticsParameters{{"Code", std::string(engine::sdk::AdErrorCodeName(error.code))}}, false);
}

bool AdManager::IsInterstitialReady(const std::string& adUnitId) { return Sdk().IsInterstitialReady(adUnitId); }

bool AdManager::HasRewardedVideo(const std::string& adUnitId) { return Sdk().IsRewardedAdReady(adUnitId); }

bool AdManager::IsInInterstitialShowGap() {
  // The gap runs from the last close or restart and ends at its exact length: with a gap of 30 and
  // a close at 100, 129 is still inside and 130 is not.
  return Now() - _interstitialGapTimer < static_cast<double>(RCDefaultValues::InterstitialShowGap());
}

// ---- show requests ----

AdManager::Opportunity AdManager::TakeOpportunity(double& spamPreventTimer, double now) const {
  Opportunity opportunity;
  // A timer of -1 means that no opportunity of this format has been taken yet. The time is then
  // counted from the start of the process without the time in the background: 90 seconds with 20
  // of them paused give 70.
  if (spamPreventTimer == -1) {
    opportunity.key = "first";
    opportunity.seconds = static_cast<float>(now - _totalBackgroundTime);
  } else {
    opportunity.key = "gap";
    opportunity.seconds = static_cast<float>((now - spamPreventTimer) - _totalBackgroundTime);
  }
  // The rewarded format relies on this assignment for its one-second limit, since ShowFullscreen
  // sets only the interstitial timer again at its end.
  spamPreventTimer = Now();
  return opportunity;
}

void AdManager::ShowInterstitialAd(const std::string& adUnitId, const std::string& placement) {
  // An interstitial has no source to report; the empty text keeps the "from" parameter out of its
  // start event.
  ShowFullscreen(AdFormat::Interstitial, adUnitId, "", placement);
}

void AdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from, const std::string& placement) {
  ShowFullscreen(AdFormat::Rewarded, adUnitId, from, placement);
}

// The two full-screen formats differ only in the interstitial's show gap, their
// counters and fill records, and which events and tokens they use.
void AdManager::ShowFullscreen(AdFormat format, const std::string& adUnitId, const std::string& from,
                               const std::string& placement) {
  const bool interstitial = format == AdFormat::Interstitial;
  double& spamPreventTimer = interstitial ? _interstitialSpamPreventTimer : _rewardedSpamPreventTimer;
  const double t = Now();
  // Requests of one format within a second of the last accepted one are dropped: with the timer at
  // 50, a call at 50.8 stops here and one at 51.2 goes on. A dropped call does not move the timer,
  // so repeated calls cannot extend the limit.
  if (t - spamPreventTimer <= 1.0) {
    // The facade told its caller a rewarded ad was ready; without an answer that caller would wait for ever.
    if (!interstitial && HasRewardedVideo(adUnitId)) {
      std::weak_ptr<bool> alive = _alive;
      // The answer goes through the delay helper instead of being raised inside the caller's own
      // request. The unit and source are captured as copies, because the references may be gone
      // when it runs.
      AdLinks::DoAfterSecondsRealtime(0, [this, alive, adUnitId, from] {
        if (!alive.expired()) RaiseRewardedResult(adUnitId, from, AdResult::ERROR);
      });
    }
    return;
  }

  // Failures are kept and thrown again at the end, so that the bookkeeping after the try block
  // runs in every case. A will-start handler's failure has its own slot because it does not stop
  // the ad, while any other failure ends the attempt.
  std::exception_ptr handlerFailure;
  std::exception_ptr failure;
  try {
    const bool gapPassed =
        !interstitial || !(t - _interstitialGapTimer < static_cast<double>(RCDefaultValues::InterstitialShowGap()));
    const bool ready = interstitial ? IsInterstitialReady(adUnitId) : HasRewardedVideo(adUnitId);
    // Taken before the outcome is acted on, so a request inside the show gap or without a loaded
    // ad is reported as an opportunity too.
    const Opportunity opportunity = TakeOpportunity(spamPreventTimer, t);

    // The gap is judged first: an interstitial asked for too early reports "gapNotReached" whether
    // or not an ad is loaded. Rewarded ads have no gap and report only the other two.
    const char* status = !gapPassed ? "gapNotReached" : ready ? "showed" : "notFilled";
    auto& tracking = Orvelle::AppTrackingManager;
    tracking.TrackEvent(
        interstitial ? tracking.GetInterstitialOpportunityEventId() : tracking.GetRewardedOpportunityEventId(),
        {{opportunity.key, TwoDecimals(opportunity.seconds)}, {"status", status}}, true);
    AnalyticsParameters opportunityParameters{{opportunity.key, opportunity.seconds}};
    if (!interstitial) opportunityParameters.emplace("from", from);
    OV_AnalyticsUtility::SendEventWithParameters(
        AdEventName(interstitial ? AdAnalyticEvents::AD_INT_OPP : AdAnalyticEvents::AD_REW_OPP),
        std::move(opportunityParameters), true);
    // Sent once the gap has passed, even when no ad is loaded, so it counts the requests that
    // could have shown an ad if one had been filled.
    if (interstitial && gapPassed) OV_AnalyticsUtility::SendEvent(AdEventName(AdAnalyticEvents::AD_INT_EOPP), true);

    if (gapPassed && ready) {
      try {
        (interstitial ? _interstitialWillStart : _rewardedWillStart).Raise(adUnitId);
      } catch (...) {
        handlerFailure = std::current_exception();
      }
      const std::optional<AdRequestFillData>& fill = interstitial ? _interstitialFillData : _rewardedFillData;
      if (interstitial) {
        UserProperties::Increase_OV_count_INT(1);
      } else {
        UserProperties::Increase_OV_count_RV(1);
        // The SDK's hidden and display-failed callbacks carry no source, so it is kept here for
        // the result they raise.
        _rewardedWatchedFrom = from;
      }
      AddShownValue(format, fill);
      // The increment comes first, so the order number includes the ad being shown. Each format
      // has its own count.
      const int showOrder = interstitial ? ++statics->_sessionStartedIntCount : ++statics->_sessionStartedRVCount;
      SendAdStartEvent(interstitial ? AdAnalyticEvents::AD_INT_START : AdAnalyticEvents::AD_REW_START, fill, showOrder,
                       from);
      SendShownAdAttribution(interstitial ? tracking.GetInterstitialEventId() : tracking.GetRewardedEventId(), adUnitId,
                             fill, showOrder);
      // Comes after AddShownValue so that the total sent includes this ad's value.
      UserLtvAnalytics::SendEstLTVUpdatedEvents(UserProperties::OV_estLTV_ALL_DOUBLE());
      if (interstitial)
        Sdk().ShowInterstitial(adUnitId, placement);
      else
        Sdk().ShowRewardedAd(adUnitId, placement);
    }
  } catch (...) {
    // Reached also when a report above throws; the ad is then not shown, because the SDK's show
    // call comes last.
    failure = std::current_exception();
  }
  AnalyticBindings::InGameAnalyticsProvider::UpdateLastLevelIndex();
  // The rewarded timer is set only with the opportunity.
  if (interstitial) _interstitialSpamPreventTimer = Now();
  // When both slots are filled, the handler's exception is the one the caller sees.
  if (handlerFailure) std::rethrow_exception(handlerFailure);
  if (failure) std::rethrow_exception(failure);
}

void AdManager::AddShownValue(AdFormat format, const std::optional<AdRequestFillData>& fill) {
  if (!fill) {
    engine::Debug::LogError("AdManager: no fill record for the shown ad; its value is not counted");
    return;
  }
  // An undisclosed ad has no usable value of its own, so the figure for undisclosed networks of
  // its format is added instead. The return keeps its own estimate from being added on top.
  if (fill->undisclosed() == 1) {
    switch (format) {
      case AdFormat::Interstitial:
        UserProperties::Increase_OV_undisclosed_INT(1);
        UserProperties::Increase_OV_estLTV_INT(
            AdvancedBiddingECMPs::InterstitialECPMonetisationValues().UndisclosedNetwork);
        break;
      case AdFormat::Rewarded:
        UserProperties::Increase_OV_undisclosed_RV(1);
        UserProperties::Increase_OV_estLTV_RV(AdvancedBiddingECMPs::RewardedECPMonetisationValues().UndisclosedNetwork);
        break;
      case AdFormat::Banner:
        UserProperties::Increase_OV_undisclosed_Banner(1);
        UserProperties::Increase_OV_estLTV_Banner(
            AdvancedBiddingECMPs::BannerECPMonetisationValues().UndisclosedNetwork);
        break;
    }
    return;
  }
  const double value = fill->estValue();
  // Zero and negative estimates are left out, so the running totals never go down here.
  if (value <= 0) return;
  switch (format) {
    case AdFormat::Interstitial:
      UserProperties::Increase_OV_estLTV_INT(value);
      break;
    case AdFormat::Rewarded:
      UserProperties::Increase_OV_estLTV_RV(value);
      break;
    case AdFormat::Banner:
      UserProperties::Increase_OV_estLTV_Banner(value);
      break;
  }
}

void AdManager::SendAdStartEvent(AdAnalyticEvents stem, const std::optional<AdRequestFillData>& fill, int showOrder,
                                 const std::string& from) {
  try {
    // Thrown only to reach the catch below, which gives a missing record the same log entry as a
    // failed send. Nothing leaves this method, so a failed report does not stop the ad from being
    // shown.
    if (!fill) throw std::runtime_error("no fill record for the shown ad");
    AnalyticsParameters parameters{
        {"responseTime", fill->responseTime},
        {"NetworkName", fill->networkName},
        {"NetworkPlacement", fill->networkPlacement},
        {"ValueType", fill->valueType},
        {"EstValue", fill->estValue()},
        {"Undisclosed", fill->undisclosed()},
        {"FormatIssue", fill->formatIssue},
        {"ShowOrder", showOrder},
        {"WfName", fill->waterfallName},
        {"WfTestName", fill->waterfallTestName},
        {"CreativeId", fill->AdInfo.creativeId},
    };
    if (!from.empty()) parameters.emplace("from", from);
    // The suffix is the mediation's name, so an interstitial sends AD_INT_START_AppLovin.
    OV_AnalyticsUtility::SendEventWithParameters(AdEventName(stem, MediationEventSuffix), std::move(parameters), true);
  } catch (...) {
    engine::Debug::LogError(fmt::format("AdManager Send Analytic exception\n|-{}\n |-AdManager.SendAdStartEvent",
                                        CurrentExceptionMessage()));
  }
}

void AdManager::SendShownAdAttribution(const std::string& token, const std::string& adUnitId,
                                       const std::optional<AdRequestFillData>& fill, int showOrder) {
  try {
    if (!fill) throw std::runtime_error("no fill record for the shown ad");
    AppTrackingEvent event(token);
    event.addCallbackParameter("med", MediationAttributionName);
    event.addCallbackParameter("adUnit", adUnitId);
    event.addCallbackParameter("item", "na");
    event.addCallbackParameter("netPlace", fill->networkPlacement);
    event.addCallbackParameter("WfName", fill->waterfallName);
    event.addCallbackParameter("WfTestName", fill->waterfallTestName);
    event.addCallbackParameter("CreativeId", fill->AdInfo.creativeId);
    // Callback parameters are text: a response time of 1.234 is sent as "1.23", while precision,
    // revenue and the conversion value go as whole numbers.
    event.addCallbackParameter("respT", TwoDecimals(fill->responseTime));
    event.addCallbackParameter("netRespT", TwoDecimals(fill->networkResponseTime));
    event.addCallbackParameter("precType", engine::FormatInt(fill->precision()));
    event.addCallbackParameter("rev", engine::FormatInt(fill->revenue()));
    event.addCallbackParameter("conValue", engine::FormatInt(ConversionValuesManager::CurrentConversionValue()));
    event.addCallbackParameter("EstValue", engine::FormatFloat(fill->estValue()));
    event.addCallbackParameter("Undisclosed", engine::FormatInt(fill->undisclosed()));
    event.addCallbackParameter("FormatIssue", engine::FormatInt(fill->formatIssue));
    event.addCallbackParameter("ShowOrder", engine::FormatInt(showOrder));
    event.addCallbackParameter("InFirstDay", AdLinks::IsInFirstDay() ? "True" : "False");
    event.addCallbackParameter("UserLTV", UserProperties::OV_estLTV_ALL());
    Orvelle::AppTrackingManager.TrackEvent(event, true);
    const AppTrackingAdInfo info{fill->rawRevenue, fill->AdInfo.networkName, fill->AdInfo.adUnitId,
                                 fill->AdInfo.placement};
    // Receives the raw revenue and not the whole-number "rev" above. It shares the try block with
    // the event, so an exception from TrackEvent skips the revenue as well. The pointer is to a
    // local and is valid only during the call.
    Orvelle::AppTrackingManager.TrackRevenue(&info);
  } catch (...) {
    engine::Debug::LogError(
        fmt::format("AdManager Send App Tracking Analytic Exception \n|-{}\n |-AdManager.SendShownAdAttribution",
                    CurrentExceptionMessage()));
  }
}

// ---- ends of shown ads ----

void AdManager::OnInterstitialHidden(const std::string& adUnitId) {
  // The show gap counts from the close, not from the start of the ad. It is set before the result
  // is raised, so a handler that asks for another interstitial straight away already finds the gap
  // running.
  _interstitialGapTimer = Now();
  LoadInterstitial();
  RaiseInterstitialResult(adUnitId, AdResult::CLOSE);
}

void AdManager::OnInterstitialDisplayFailed(const std::string& adUnitId, const AdErrorInfo& error) {
  SendErrorEvent(AdAnalyticEvents::AD_INT_SHOW, error);
  // The gap timer is not touched here: an ad that failed to display does not hold back the next
  // one.
  LoadInterstitial();
  RaiseInterstitialResult(adUnitId, AdResult::ERROR);
}

// Only remembered here; OnRewardedHidden reports it. An ad closed without this callback reports
// the NONE set when it loaded.
void AdManager::OnRewardedReceivedReward() { _result = AdResult::REWARD; }

void AdManager::OnRewardedHidden(const std::string& adUnitId) {
  LoadRewardedAd();
  RaiseRewardedResult(adUnitId, _rewardedWatchedFrom, _result);
}

void AdManager::OnRewardedDisplayFailed(const std::string& adUnitId, const AdErrorInfo& error) {
  SendErrorEvent(AdAnalyticEvents::AD_REW_SHOW, error);
  LoadRewardedAd();
  // Reports ERROR whatever _result holds, since the ad was not displayed.
  RaiseRewardedResult(adUnitId, _rewardedWatchedFrom, AdResult::ERROR);
}

void AdManager::RaiseInterstitialResult(const std::string& adUnitId, AdResult result) {
  Guarded("an OnInterstitialShowEvent handler", [&] { _interstitialShown.Raise(adUnitId, result); });
}

void AdManager::RaiseRewardedResult(const std::string& adUnitId, const std::string& from, AdResult result) {
  // The dropped-request answer in ShowFullscreen takes this path too, so callers get it through
  // the same event as a real outcome.
  Guarded("an OnRewardedVideoShowEvent handler", [&] { _rewardedShown.Raise(adUnitId, from, result); });
}

// ---- paid impressions ----

void AdManager::OnFullscreenRevenuePaid(const std::optional<AdRequestFillData>& fill, const std::string& adUnitId) {
  if (!fill) {
    engine::Debug::LogError("AdManager: a paid impression without a loaded ad's record is not reported");
    return;
  }
  // A copy, so that a load that replaces the fill record during the reports cannot change the
  // values halfway. The attribution revenue is not sent here because SendShownAdAttribution sent
  // it with the show request; sending it again would count it twice.
  const AdRequestFillData record = *fill;
  Orvelle::AnalyticManager.SendROASEvent(MediationEventSuffix, record.networkName, record.format, adUnitId,
                                         std::max(record.rawRevenue, 0.0), record.currency, record.valueType);
  // Undisclosed revenue is -1: no purchase, never a negative one.
  if (record.rawRevenue > 0)
    engine::sdk::AppEventsSdk::Current().LogPurchase(static_cast<float>(record.rawRevenue), "USD");
}

void AdManager::OnBannerLoaded(const std::string& adUnitId) {
  Guarded("an OnBannerLoadedEvent handler", [&] { _bannerLoaded.Raise(adUnitId, 0.0f); });
}

void AdManager::OnBannerLoadFailed(const std::string&, const AdErrorInfo& error) {
  // Only reported: unlike the full-screen formats, a failed banner is not requested again from
  // here.
  SendErrorEvent(AdAnalyticEvents::AD_BANNER_REQ, error);
}

void AdManager::OnBannerRevenuePaid(const std::string& adUnitId, const AdInfo& info) {
  // Banners get their record from the paid impression itself, not from the load, so one is present
  // for the reports below.
  _bannerFillData.emplace(info);
  const AdRequestFillData& fill = *_bannerFillData;
  AnalyticsParameters parameters{
      {"LineItemName", std::string("na")}, {"LineItemKey", std::string("na")}, {"NetworkName", fill.networkName},
      {"ValueType", fill.valueType},       {"EstValue", fill.estValue()},      {"Undisclosed", fill.undisclosed()},
      {"FormatIssue", fill.formatIssue},
  };
  // The event is AD_BANNER_REQ_FILLED, sent for each paid impression and not for each load.
  Orvelle::AnalyticManager.SendEvent(AdEventName(AdAnalyticEvents::AD_BANNER_REQ, AdRequestStatus::FILLED), parameters);
  // Must precede the lifetime-value events, which read the total this call raises.
  AddShownValue(AdFormat::Banner, _bannerFillData);
  UserLtvAnalytics::SendEstLTVUpdatedEvents(UserProperties::OV_estLTV_ALL_DOUBLE());
  const AppTrackingAdInfo revenue{fill.rawRevenue, info.networkName, info.adUnitId, info.placement};
  Orvelle::AppTrackingManager.TrackRevenue(&revenue);
  // Undisclosed revenue of -1 is reported as 0 here, while the attribution call above gets the raw
  // figure.
  Orvelle::AnalyticManager.SendROASEvent(MediationEventSuffix, fill.networkName, fill.format, adUnitId,
                                         std::max(fill.rawRevenue, 0.0), fill.currency, fill.valueType);
}

// ---- banners ----

void AdManager::ShowBanner(const std::string& adUnitId) { Sdk().ShowBanner(adUnitId); }

// The banner calls act on the unit the caller names, which need not be the one OnSdkInitialized
// created.
void AdManager::HideBanner(const std::string& adUnitId) { Sdk().HideBanner(adUnitId); }

void AdManager::DestroyBanner(const std::string& adUnitId) { Sdk().DestroyBanner(adUnitId); }

}  // namespace Zembrio::Orvelle
