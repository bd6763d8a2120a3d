#pragma once
// The only object that talks to the ad-mediation SDK: it starts the SDK with
// the configured units, keeps one interstitial and one rewarded ad loaded
// (growing waits after failed loads), keeps a banner at the bottom, decides
// when an interstitial request becomes a shown ad (1 s spam guard, show gap),
// reports every opportunity, start, failure and paid impression to analytics
// and attribution, adds each shown ad's revenue to the lifetime-value counters
// and raises the show results the game's ad facade is built on. Real time
// throughout; scaled game time never matters here.
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/ads/AdInfo.h"
#include "services/ads/AdAnalyticEvents.h"
#include "services/ads/AdRequestFillData.h"
#include "services/ads/IAdManager.h"

namespace Zembrio::Orvelle {

class AdManager final : public IAdManager {
  struct StaticState {
    int _sessionStartedIntCount = 0;
    int _sessionStartedRVCount = 0;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Starts counting background time; no SDK call before Initialize.
  AdManager();
  ~AdManager() override;
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  engine::Event<>& Restarted() override { return _restarted; }
  engine::Event<const std::string&>& InterstitialWillStart() override { return _interstitialWillStart; }
  engine::Event<const std::string&>& RewardedWillStart() override { return _rewardedWillStart; }
  // While less than the remote show gap has passed since the gap last restarted.
  bool IsInInterstitialShowGap() override;
  engine::Event<>& SdkInitialized() override { return _sdkInitialized; }
  // The SDK key and every unit of Orvelle::AdManagerConfig (banner, interstitial,
  // rewarded, rich media), then the SDK's start.
  void InitializeMediationSDK() override;
  bool IsMediationSdkInitialized() override;
  // Subscribes to the SDK's callbacks (once) and starts it.
  void Initialize() override;
  std::string GetCountryCode() override;
  // Starts the SDK again with the same units and restarts the show gap.
  void Restart() override;
  engine::Event<const std::string&, float>& OnBannerLoadedEvent() override { return _bannerLoaded; }
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  engine::Event<const std::string&, AdResult>& OnInterstitialShowEvent() override { return _interstitialShown; }
  // Ignored within 1 s of the last accepted request; otherwise reports the
  // opportunity and shows when the gap has passed and an ad is loaded. A failing
  // InterstitialWillStart handler does not stop the show; its failure is passed
  // on to the caller at the end.
  void ShowInterstitialAd(const std::string& adUnitId, const std::string& placement) override;
  bool IsInterstitialReady(const std::string& adUnitId) override;
  engine::Event<const std::string&, const std::string&, AdResult>& OnRewardedVideoShowEvent() override {
    return _rewardedShown;
  }
  // As the interstitial, without a show gap. A request ignored by the spam
  // guard while an ad is loaded is answered with ERROR for its own `from` in
  // the next frame, so a caller told "ready" is never left waiting.
  void ShowRewardedVideo(const std::string& adUnitId, const std::string& from, const std::string& placement) override;
  bool HasRewardedVideo(const std::string& adUnitId) override;

  // The application went to the background (true) or came back (false).
  void OnApplicationPauseStatusChanged(bool paused);

  // ---- state, for diagnostics and tests ----
  const std::string& InterstitialAdUnitId() const { return _interstitialAdUnitId; }
  const std::string& RewardedAdUnitId() const { return _rewardedAdUnitId; }
  const std::string& BannerAdUnitId() const { return _bannerAdUnitId; }
  const std::vector<std::string>& Units() const { return _units; }
  double TotalBackgroundTime() const { return _totalBackgroundTime; }
  int InterstitialRequestAttempts() const { return _intReqAttempt; }
  int RewardedRequestAttempts() const { return _rvReqAttempt; }
  const std::optional<AdRequestFillData>& InterstitialFillData() const { return _interstitialFillData; }
  const std::optional<AdRequestFillData>& RewardedFillData() const { return _rewardedFillData; }
  const std::optional<AdRequestFillData>& BannerFillData() const { return _bannerFillData; }
  static int SessionStartedIntCount() { return statics->_sessionStartedIntCount; }
  static int SessionStartedRVCount() { return statics->_sessionStartedRVCount; }

  // Waits in real seconds before the second, third ... load request of a format.
  static constexpr std::array<int, 7> RequestGaps{1, 2, 4, 8, 16, 32, 64};

  // Makes a new ad manager the facade's Orvelle::AdManager (replacing any) and
  // joins the game facade's events to it; Initialize is the caller's next step.
  static AdManager& Install();

 private:
  struct Opportunity {
    std::string key;  // "first" or "gap"
    float seconds = 0;
  };

  void SubscribeSdkCallbacks();
  void OnSdkInitialized(const engine::sdk::SdkConfiguration& configuration);
  void OnInterstitialLoaded(const std::string& adUnitId, const engine::sdk::AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& adUnitId, const engine::sdk::AdErrorInfo& error);
  void OnInterstitialHidden(const std::string& adUnitId);
  void OnInterstitialDisplayFailed(const std::string& adUnitId, const engine::sdk::AdErrorInfo& error);
  void OnRewardedLoaded(const std::string& adUnitId, const engine::sdk::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& adUnitId, const engine::sdk::AdErrorInfo& error);
  void OnRewardedReceivedReward();
  void OnRewardedHidden(const std::string& adUnitId);
  void OnRewardedDisplayFailed(const std::string& adUnitId, const engine::sdk::AdErrorInfo& error);
  void OnFullscreenRevenuePaid(const std::optional<AdRequestFillData>& fill, const std::string& adUnitId);
  void OnBannerLoaded(const std::string& adUnitId);
  void OnBannerLoadFailed(const std::string& adUnitId, const engine::sdk::AdErrorInfo& error);
  void OnBannerRevenuePaid(const std::string& adUnitId, const engine::sdk::AdInfo& info);

  void LoadInterstitial();
  void LoadRewardedAd();
  // At once for the first attempt since the last fill, else after the gap of the table.
  void RequestLoad(engine::sdk::AdFormat format);

  Opportunity TakeOpportunity(double& spamPreventTimer, double now) const;
  // One show request of a full-screen format: the spam guard, the opportunity
  // reports, and when allowed and loaded the start reports and the show.
  void ShowFullscreen(engine::sdk::AdFormat format, const std::string& adUnitId, const std::string& from,
                      const std::string& placement);
  // The shown ad's value into the lifetime-value counters; without a fill record it is logged and skipped.
  void AddShownValue(engine::sdk::AdFormat format, const std::optional<AdRequestFillData>& fill);
  void SendAdStartEvent(AdAnalyticEvents stem, const std::optional<AdRequestFillData>& fill, int showOrder,
                        const std::string& from);
  void SendShownAdAttribution(const std::string& token, const std::string& adUnitId,
                              const std::optional<AdRequestFillData>& fill, int showOrder);
  void SendErrorEvent(AdAnalyticEvents stem, const engine::sdk::AdErrorInfo& error);
  // A show result to the facade; a failing handler is logged, never thrown into the SDK's frame.
  void RaiseInterstitialResult(const std::string& adUnitId, AdResult result);
  void RaiseRewardedResult(const std::string& adUnitId, const std::string& from, AdResult result);
  static double Now();

  engine::Event<> _restarted;
  engine::Event<const std::string&> _interstitialWillStart;
  engine::Event<const std::string&> _rewardedWillStart;
  engine::Event<> _sdkInitialized;
  engine::Event<const std::string&, float> _bannerLoaded;
  engine::Event<const std::string&, AdResult> _interstitialShown;
  engine::Event<const std::string&, const std::string&, AdResult> _rewardedShown;

  std::string _interstitialAdUnitId;
  std::string _rewardedAdUnitId;
  std::string _bannerAdUnitId;
  std::string _richMediaAdUnitId;
  int _intReqAttempt = 0;
  int _rvReqAttempt = 0;
  std::string _rewardedWatchedFrom;
  AdResult _result = AdResult::NONE;
  std::vector<std::string> _units;
  double _interstitialGapTimer = 0;
  double _interstitialSpamPreventTimer = -1;
  double _rewardedSpamPreventTimer = -1;
  double _backgroundTimeCounter = 0;
  double _totalBackgroundTime = 0;
  std::optional<AdRequestFillData> _bannerFillData;
  std::optional<AdRequestFillData> _interstitialFillData;
  std::optional<AdRequestFillData> _rewardedFillData;
  double _bannerReqTime = 0;
  double _intReqTime = 0;
  double _rvReqTime = 0;

  bool _subscribed = false;
  // Delayed work and SDK callbacks outlive nothing: they check this first.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zembrio::Orvelle
