#pragma once
// Stand-in for the ad-mediation SDK: initialisation with a key and the ad
// units, interstitial, rewarded and banner loads and shows, and their callbacks,
// delivered on the main thread at the start of a later frame (real time). Tests
// script each load and show; otherwise the simulation settings answer.
// One per world: world.Get<MediationSdk>() or MediationSdk::Current().
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/WorldSystem.h"
#include "platform/sdk/DueAnswers.h"
#include "platform/sdk/ads/AdInfo.h"
#include "platform/sdk/ads/MediationSimulation.h"

namespace engine {
class World;
}

namespace engine::sdk {

// The answer to one load request.
struct LoadAnswer {
  bool fills = true;
  AdErrorCode error = AdErrorCode::NoFill;  // when it does not fill
  double delaySeconds = 0;                  // 0 answers in the next frame
  // When it fills: what the ad carries. Unit id and format are set by the SDK.
  AdInfo info;
};

// What happens to one shown interstitial or rewarded ad.
struct ShowAnswer {
  bool displays = true;
  AdErrorCode error = AdErrorCode::DisplayFailed;  // when it does not display
  double showSeconds = 0;                          // from display to hide
  bool watchedToEnd = true;                        // rewarded: the reward comes before the hide
  bool paysRevenue = true;                         // a paid-impression callback after the display
};

class MediationSdk final : public WorldSystem {
 public:
  explicit MediationSdk(World& world);
  MediationSdk(const MediationSdk&) = delete;
  MediationSdk& operator=(const MediationSdk&) = delete;

  static MediationSdk& Current();

  // ---- callbacks ----
  Event<const SdkConfiguration&> Initialized;
  struct FullscreenCallbacks {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdErrorInfo&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> Hidden;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdInfo&> RevenuePaid;
  };
  struct RewardedCallbacks : FullscreenCallbacks {
    Event<const std::string&, const Reward&, const AdInfo&> RewardReceived;
  };
  struct BannerCallbacks {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdErrorInfo&> LoadFailed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> RevenuePaid;
  };
  FullscreenCallbacks InterstitialEvents;
  RewardedCallbacks RewardedEvents;
  BannerCallbacks BannerEvents;

  // ---- the SDK's calls ----
  void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
  void InitializeSdk(std::vector<std::string> adUnitIds);
  bool IsInitialized() const { return _initialized; }
  // What the SDK reported at its initialisation; the scripted one before.
  const SdkConfiguration& Configuration() const { return _configuration; }
  void ShowConsentDialog() { ++_consentDialogShows; }

  void LoadInterstitial(const std::string& adUnitId);
  bool IsInterstitialReady(const std::string& adUnitId) const;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement);
  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement);

  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void DestroyBanner(const std::string& adUnitId);

  // ---- scripting ----
  void SetSimulation(MediationSimulation simulation);
  const MediationSimulation& Simulation() const { return _simulation; }
  // What the initialisation reports, and after how many seconds of real time.
  void SetConfigurationAnswer(SdkConfiguration configuration, double delaySeconds = 0);
  // Taken one per load (per show) of that format, in order, before the simulation answers.
  void QueueLoad(AdFormat format, LoadAnswer answer);
  void QueueShow(AdFormat format, ShowAnswer answer);

  // ---- what the SDK was asked ----
  struct Request {
    AdFormat format;
    std::string adUnitId;
    std::string placement;  // shows only
    double time = 0;        // real time of the call
  };
  struct BannerState {
    BannerPosition position = BannerPosition::BottomCenter;
    std::optional<Color> backgroundColor;
    bool shown = false;
    bool loaded = false;
  };
  // Never logged; tests read it back.
  const std::string& SdkKey() const { return _sdkKey; }
  const std::vector<std::string>& AdUnitIds() const { return _adUnitIds; }
  int InitializeCount() const { return _initializeCount; }
  const std::vector<Request>& LoadRequests() const { return _loads; }
  int LoadCount(AdFormat format) const;
  const std::vector<Request>& ShowRequests() const { return _shows; }
  int ShowCount(AdFormat format) const;
  int ConsentDialogShows() const { return _consentDialogShows; }
  bool IsShowing() const { return _showing.has_value(); }
  // None for a unit without a banner (never created, or destroyed).
  const BannerState* BannerOf(const std::string& adUnitId) const;

  void InputPhase() override;

 private:
  struct Showing {
    AdFormat format;
    std::string adUnitId;
  };
  void Schedule(double delaySeconds, std::function<void()> deliver);
  double Now() const;
  LoadAnswer NextLoad(AdFormat format);
  ShowAnswer NextShow(AdFormat format);
  void Load(AdFormat format, const std::string& adUnitId);
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
  void LoadBanner(const std::string& adUnitId, int generation);
  FullscreenCallbacks& CallbacksOf(AdFormat format);
  std::map<std::string, AdInfo>& LoadedOf(AdFormat format);

  World& _world;
  std::string _sdkKey;
  std::vector<std::string> _adUnitIds;
  bool _initialized = false;
  int _initializeCount = 0;
  SdkConfiguration _configuration;
  double _initDelaySeconds = 0;
  int _consentDialogShows = 0;
  MediationSimulation _simulation;
  Random _random;
  std::map<AdFormat, std::deque<LoadAnswer>> _scriptedLoads;
  std::map<AdFormat, std::deque<ShowAnswer>> _scriptedShows;
  std::map<std::string, AdInfo> _loadedInterstitials;
  std::map<std::string, AdInfo> _loadedRewarded;
  std::optional<Showing> _showing;
  std::map<std::string, BannerState> _banners;
  std::map<std::string, int> _bannerGenerations;  // a destroyed banner's answers are dropped
  std::vector<Request> _loads;
  std::vector<Request> _shows;
  DueAnswers _pending;
  int _creatives = 0;
};

}  // namespace engine::sdk
