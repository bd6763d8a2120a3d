#pragma once
// The services facade: one instance of each service, the configuration they
// read, the two-stage start, pause forwarding, new sessions turned into a
// remote-configuration refetch, and two "run this later" helpers. The service
// objects are process-wide statics reset with every World; the facade itself
// is a component that lives for the whole run under a parent kept across loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "services/ads/AdManagerConfig.h"
#include "services/ads/IAdManager.h"
#include "services/analytics/AnalyticManager.h"
#include "services/apptracking/AppTrackingManager.h"
#include "services/apptracking/AppTrackingManagerConfig.h"
#include "services/apptracking/OV_AppTrackingConfig.h"
#include "services/boot/RoutineRunner.h"
#include "services/cloud/CloudMessagingManager.h"
#include "services/cloud/CrashReportManager.h"
#include "services/cloud/DocumentStoreManager.h"
#include "services/consent/Consent.h"
#include "services/consent/GDPRManager.h"
#include "services/rating/RatingSystem.h"
#include "services/rating/SocialPlatformManager.h"
#include "services/utilities/EditorRetrievedData.h"
#include "services/utilities/LocalizedNames.h"

namespace Zembrio::Orvelle {

class RCManager;
class PixelWebView;
struct IPLocationData;

class Orvelle final : public engine::Component {
  struct StaticState {
    std::unique_ptr<IAdManager> AdManager;
    ::Zembrio::Orvelle::AnalyticManager AnalyticManager;
    ::Zembrio::Orvelle::AppTrackingManager AppTrackingManager;
    ::Zembrio::Orvelle::CrashReportManager CrashReportManager;
    ::Zembrio::Orvelle::DocumentStoreManager DocumentStoreManager;
    ::Zembrio::Orvelle::CloudMessagingManager CloudMessagingManager;
    ::Zembrio::Orvelle::SocialPlatformManager SocialPlatformManager;
    ::Zembrio::Orvelle::GDPRManager GDPRManager;
    ::Zembrio::Orvelle::RatingSystem RatingSystem;
    ::Zembrio::Orvelle::AdManagerConfig AdManagerConfig;
    engine::Event<> AppStoreClosedEvent;
    engine::Event<bool> ApplicationPauseStatusChanged;
    Orvelle* _instance = nullptr;
    bool _initialized = false;
    bool _started = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // ---- the services, created once per process, in this order ----
  // None until the ad manager is installed: there are no ads without it.
  static inline std::unique_ptr<IAdManager>& AdManager = statics->AdManager;
  static inline ::Zembrio::Orvelle::AnalyticManager& AnalyticManager = statics->AnalyticManager;
  static inline ::Zembrio::Orvelle::AppTrackingManager& AppTrackingManager = statics->AppTrackingManager;
  static inline ::Zembrio::Orvelle::CrashReportManager& CrashReportManager = statics->CrashReportManager;
  static inline ::Zembrio::Orvelle::DocumentStoreManager& DocumentStoreManager = statics->DocumentStoreManager;
  static inline ::Zembrio::Orvelle::CloudMessagingManager& CloudMessagingManager = statics->CloudMessagingManager;
  static inline ::Zembrio::Orvelle::SocialPlatformManager& SocialPlatformManager = statics->SocialPlatformManager;
  static inline ::Zembrio::Orvelle::GDPRManager& GDPRManager = statics->GDPRManager;
  // Made from RatingSystemConfig by SetStaticFields.
  static inline ::Zembrio::Orvelle::RatingSystem& RatingSystem = statics->RatingSystem;
  // No units until the build's ad configuration is set (SetStaticFields).
  static inline ::Zembrio::Orvelle::AdManagerConfig& AdManagerConfig = statics->AdManagerConfig;

  static inline engine::Event<>& AppStoreClosedEvent = statics->AppStoreClosedEvent;
  static inline engine::Event<bool>& ApplicationPauseStatusChanged = statics->ApplicationPauseStatusChanged;

  // The registered facade; when none is, the first one under the active
  // scene's roots (inactive objects included) is registered. Null without one.
  static Orvelle* Instance();
  static bool Initialized() { return statics->_initialized; }
  static bool Started() { return statics->_started; }

  // ---- set with the scene ----
  // The banner's background, which the ad manager sets at the first banner load.
  engine::Color BannerBackgroundColor = engine::Color::white;
  ::Zembrio::Orvelle::AdManagerConfig AndroidAdManagerConfig;
  ::Zembrio::Orvelle::AppTrackingManagerConfig AppTrackingManagerConfig;
  // The ad goals and the remote-configuration event's token.
  ::Zembrio::Orvelle::OV_AppTrackingConfig OV_AppTrackingConfig;
  ::Zembrio::Orvelle::RatingSystemConfig RatingSystemConfig;
  ::Zembrio::Orvelle::LocalizedNames LocalizedNames;
  // The build's identity: the store page's id and the version the reports carry.
  std::string applicationIdentifier;
  std::string applicationVersion;
  std::optional<EditorRetrievedData> _editorRetrievedData;
  engine::Weak<PixelWebView> _pixelWebView;
  // Object template whose root carries a RoutineRunner.
  engine::Prefab routineRunnerTemplate;
  engine::Weak<RCManager> _rCManager;
  // Installs the build's ad manager into AdManager and starts it; empty: the
  // ad manager already installed (if any) is only initialised.
  std::function<void()> StartAdManager;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The ad configuration and the rating system from the scene's assets, the
  // ad goals' settings, and what remote configuration reports (build number,
  // version, country, its event's token) read from the live values.
  void SetStaticFields();
  void InitializeRemoteConfig();
  void InitializeAppTrackingManager();
  void InitializeAnalytics();
  // The second start stage, one frame after the boot sequence.
  void Initialize();
  // Runs the pixel page; only a boot scene that wants it calls this.
  void InitializePixel();
  // The build-number asset, or an empty one (build number -1) when none is set.
  EditorRetrievedData EditorRetrievedDataAsset() const { return _editorRetrievedData.value_or(EditorRetrievedData{}); }
  void OnSessionChanged();
  void AppStoreClosed();

  // Runs `action` on the registered facade once `condition` holds (tested once
  // per frame, from the next one); real seconds for the other. Null handle
  // (logged) without a registered facade.
  static engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> action);
  static engine::RoutineHandle DoAfterSecondsRealtime(float seconds, std::function<void()> action);

  static Boot::RoutineRunner* AdsRoutineRunner();

  // Back to the state of a new process, as every new World starts.
  static void ResetStatics() { statics.Reset(); }

 private:
  engine::Routine StartRoutine();
  static engine::Routine WaitUntilThen(std::function<bool()> condition, std::function<void()> action);
  static engine::Routine WaitRealThen(float seconds, std::function<void()> action);
  Boot::RoutineRunner* MakeRoutineRunner();
  void AdManagerSdkInitialized();
  void GDPRManager_OnConsentStatusChangedEvent(Consent::Status oldStatus, Consent::Status newStatus, bool canCollect);
  void OnLocationObtained(const IPLocationData& data);

  bool _startUpSessionChange = true;
  bool _consentHandled = false;
  engine::Weak<Boot::RoutineRunner> _crosspromoRoutineRunner;
  engine::Weak<Boot::RoutineRunner> _adsRoutineRunner;
};

}  // namespace Zembrio::Orvelle
