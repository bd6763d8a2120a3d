/*
 * Holds the facade that starts the app's services and passes game events on to them. One instance
 * is registered in the statics, by Awake or by the search in Instance, and the static helpers work
 * through it. The start-up stages are separate methods called from outside; Initialize sets
 * _initialized as its last step, which releases StartRoutine to begin session counting. After that
 * the facade reacts to events: a new session fetches remote configuration, a pause is forwarded,
 * and a consent answer reaches tracking and analytics.
 */
#include "services/Orvelle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"
#include "services/cloud/CloudAppManager.h"
#include "services/cloud/CloudAuthManager.h"
#include "services/cloud/NotificationManager.h"
#include "services/deeplinks/DeepLinkManager.h"
#include "services/location/IPLocation.h"
#include "services/ltv/ConversionValuesManager.h"
#include "services/pixel/PixelWebView.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCClientSetup.h"
#include "services/remoteconfig/RCManager.h"
#include "services/remoteconfig/RCReportSources.h"
#include "services/sessions/SessionCounter.h"

namespace Zembrio::Orvelle {

// Returns the registered facade, or searches the active scene's root objects and registers the
// first one found, so callers can get it before its Awake has run. Without a world or a facade the
// result is null, and the next call searches again.
Orvelle* Orvelle::Instance() {
  if (statics->_instance) return statics->_instance;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  for (engine::GameObject* root : world->RootObjects(world->ActiveScene())) {
    engine::Debug::LogError(root->name());
    if (Orvelle* found = root->GetComponentInChildren<Orvelle>(true)) {
      statics->_instance = found;
      engine::Debug::LogErrorFormat("Orvelle: registered the facade on {}", found->gameObject().name());
      break;
    }
  }
  return statics->_instance;
}

void Orvelle::Awake() {
  if (statics->_instance && statics->_instance != this) {
    // A second copy (a boot scene loaded again): the registered facade stays.
    engine::World::Current().Destroy(&gameObject());
    return;
  }
  // Registered already (the initializer's Instance search found this one) or first.
  statics->_instance = this;
  // If the facade has a parent, the parent is kept, so the facade survives scene loads together
  // with its siblings.
  engine::Transform* parent = transform().parent();
  engine::World::Current().DontDestroyOnLoad(parent ? parent->gameObject() : gameObject());
}

void Orvelle::OnDestroy() {
  // A surplus copy is destroyed too, and must not unregister the facade that stays.
  if (statics->_instance == this) statics->_instance = nullptr;
}

void Orvelle::Start() {
  // A surplus copy may still get here before it is destroyed; it must not start a second session
  // count.
  if (statics->_instance != this) return;
  StartCoroutine(StartRoutine());
}

engine::Routine Orvelle::StartRoutine() {
  statics->_started = true;
  // Start may run before the Initialize stage, so the count waits until the subscriptions made
  // there exist.
  co_await engine::WaitUntil{[] { return statics->_initialized; }};
  SessionCounter::Start();
  // Cleared only after the counter has started: a session change raised during that call is the
  // start-up one, and OnSessionChanged skips it.
  _startUpSessionChange = false;
}

// Copies the settings held by this object into the static fields the services read. The report
// sources are functions, not values, and look the facade up at each call; without one the build
// number is -1 and the version is empty.
void Orvelle::SetStaticFields() {
  AdManagerConfig = AndroidAdManagerConfig;
  RatingSystem = ::Zembrio::Orvelle::RatingSystem(RatingSystemConfig);
  OV_AppTrackingAnalyticUtility::AppTrackingConfig = OV_AppTrackingConfig;
  // Read when remote configuration reports, so the country is the lookup's answer by then.
  RCReportSources::Set({
      [] { return statics->_instance ? statics->_instance->EditorRetrievedDataAsset().BuildNumber() : -1; },
      [] { return IPLocation::Data().Country; },
      [] { return OV_AppTrackingAnalyticUtility::AppTrackingConfig.RemoteConfigToken; },
      [] { return statics->_instance ? statics->_instance->applicationVersion : std::string(); },
  });
}

void Orvelle::InitializeRemoteConfig() {
  CloudAppManager::Initialize();
  CloudRCManager::Initialize();
  // Weak, because the event's handler may be called after the manager's object is gone.
  engine::Weak<RCManager> manager = _rCManager;
  CloudRCManager::Initialized.Add([manager] {
    if (manager) manager->Initialize(RCClientSetup{});
  });
}

void Orvelle::InitializeAppTrackingManager() { AppTrackingManager.Initialize(AppTrackingManagerConfig); }

void Orvelle::InitializeAnalytics() {
  AnalyticManager.Initialize();
  AnalyticManager.EnableAnalytics();
  CrashReportManager.Initialize();
  CloudAuthManager::Initialize();
  NotificationManager::Initialize();
  CloudMessagingManager.Initialize();
}

// Subscribes to the ad, session and location events and starts what depends on them. Where a
// signal may already have passed, the state is checked right after subscribing, so an early result
// is handled as well as a late one.
void Orvelle::Initialize() {
  AnalyticBindings::InGameAnalyticsProvider::Initialize();
  gameObject().SetName("Orvelle");
  ConversionValuesManager::Initialize();
  _crosspromoRoutineRunner = engine::Weak<Boot::RoutineRunner>(MakeRoutineRunner());
  _adsRoutineRunner = engine::Weak<Boot::RoutineRunner>(MakeRoutineRunner());

  // The build's own starter goes first, since it may be what installs the ad manager tested next.
  if (StartAdManager) StartAdManager();
  if (AdManager) {
    // Subscribed before AdManager->Initialize, so a signal raised during that call is not missed.
    AdManager->SdkInitialized().Add(this, &Orvelle::AdManagerSdkInitialized);
    if (!StartAdManager) AdManager->Initialize();
    // Installed and started by the build before this stage: the signal may be past.
    else if (AdManager->IsMediationSdkInitialized())
      AdManagerSdkInitialized();
  } else {
    engine::Debug::LogWarning("Orvelle: no ad manager is installed; the game runs without ads");
  }

  SessionCounter::DayCountCalculation();
  // In place before _initialized is set, so the change raised when the counter starts already
  // reaches OnSessionChanged.
  SessionCounter::OnSessionCountChanged.Add(this, &Orvelle::OnSessionChanged);

  [[maybe_unused]] const DeepLinkManager deepLinks;

  SocialPlatformManager.Initialize(false);
  // Signs in again only for a player who is logged in already; others are not asked at start-up.
  if (SocialPlatformManager.IsLoggedin()) SocialPlatformManager.Authenticate(nullptr);

  IPLocation::LocationObtained.Add(this, &Orvelle::OnLocationObtained);
  // The lookup may have finished before the subscription; its stored result is then reported at
  // once.
  if (IPLocation::Data().Status == IPLocationData::StatusType::Obtained) OnLocationObtained(IPLocation::Data());

  // Last, because StartRoutine waits for this flag and relies on the steps above.
  statics->_initialized = true;
}

// Creates a child object that runs routines, from the template if one is set, else from scratch.
// The result is null if the template has no RoutineRunner.
Boot::RoutineRunner* Orvelle::MakeRoutineRunner() {
  engine::World& world = engine::World::Current();
  if (!routineRunnerTemplate) {
    engine::GameObject& runner = world.CreateObject("RoutineRunner", &transform());
    return &runner.AddComponent<Boot::RoutineRunner>();
  }
  engine::GameObject& runner = world.Instantiate(routineRunnerTemplate, &transform());
  return runner.GetComponent<Boot::RoutineRunner>();
}

Boot::RoutineRunner* Orvelle::AdsRoutineRunner() {
  return statics->_instance ? statics->_instance->_adsRoutineRunner.Get() : nullptr;
}

void Orvelle::OnSessionChanged() {
  // Start-up doesn't need this fetch; later sessions refresh the configuration while the game
  // runs.
  if (_startUpSessionChange) return;
  if (_rCManager) _rCManager->InGameFetch();
}

void Orvelle::InitializePixel() {
  if (PixelWebView* pixel = _pixelWebView.Get())
    pixel->Initialize();
  else
    engine::Debug::LogWarning("Orvelle.InitializePixel: the scene has no pixel web view");
}

void Orvelle::OnApplicationPause(bool paused) {
  // Only the registered facade forwards the pause, so a surplus copy can't make the services count
  // it twice.
  if (statics->_instance != this) return;
  SocialPlatformManager.OnApplicationPause(paused);
  SessionCounter::OnApplicationPause(paused);
  AnalyticManager.OnApplicationPause(paused);
  // Raised after the services have handled the pause, so listeners see their updated state.
  ApplicationPauseStatusChanged.Raise(paused);
}

void Orvelle::OnLocationObtained(const IPLocationData& data) {
  // Unsubscribes first, so a later location result doesn't send CountryObtained again.
  IPLocation::LocationObtained.Remove(this, &Orvelle::OnLocationObtained);
  OV_AnalyticsUtility::SendEventWithParameters("CountryObtained", {{"CountryCode", data.Country}}, false);
}

void Orvelle::AdManagerSdkInitialized() {
  // Reached from the SDK's signal and directly from Initialize; the flag lets the consent flow run
  // once.
  if (_consentHandled) return;
  _consentHandled = true;
  // Read before HandleConsent can change it. Permission to collect means Consented; without it, a
  // dialog still due means Unknown, and no dialog due means Denied.
  Consent::Status oldStatus = GDPRManager.CanCollectPersonalInfo()    ? Consent::Status::Consented
                              : GDPRManager.ShouldShowConsentDialog() ? Consent::Status::Unknown
                                                                      : Consent::Status::Denied;
  // The answer may come long after the call, when the facade is already gone.
  engine::Weak<Orvelle> self(this);
  GDPRManager.HandleConsent([self, oldStatus](Consent::Status newStatus) {
    if (!self) return;
    // An Unknown answer counts as permission. A Denied one leaves it to CanCollectPersonalInfo: if
    // that says no, tracking and analytics both get false.
    const bool canCollect = newStatus == Consent::Status::Unknown || GDPRManager.CanCollectPersonalInfo();
    self->GDPRManager_OnConsentStatusChangedEvent(oldStatus, newStatus, canCollect);
  });
}

void Orvelle::GDPRManager_OnConsentStatusChangedEvent(Consent::Status, Consent::Status, bool canCollect) {
  AppTrackingManager.TrackUCS(canCollect);
  AnalyticManager.SetConsentStatus(canCollect);
}

void Orvelle::AppStoreClosed() { AppStoreClosedEvent.Raise(); }

// Runs the action once the condition holds, as a coroutine on the registered facade. Without a
// facade nothing is scheduled, the action never runs and the handle is empty.
engine::RoutineHandle Orvelle::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
  Orvelle* facade = statics->_instance;
  if (!facade) {
    engine::Debug::LogError("Orvelle.DoAfterCondition: no facade is registered");
    return {};
  }
  return facade->StartCoroutine(WaitUntilThen(std::move(condition), std::move(action)));
}

engine::RoutineHandle Orvelle::DoAfterSecondsRealtime(float seconds, std::function<void()> action) {
  Orvelle* facade = statics->_instance;
  if (!facade) {
    engine::Debug::LogError("Orvelle.DoAfterSecondsRealtime: no facade is registered");
    return {};
  }
  return facade->StartCoroutine(WaitRealThen(seconds, std::move(action)));
}

// The functions are taken by value so that the coroutine owns them while it is suspended;
// references could dangle once the caller returns. An empty action just ends the wait.
engine::Routine Orvelle::WaitUntilThen(std::function<bool()> condition, std::function<void()> action) {
  co_await engine::WaitUntil{std::move(condition)};
  if (action) action();
}

engine::Routine Orvelle::WaitRealThen(float seconds, std::function<void()> action) {
  // Waits in real time, so slowing or pausing the game's clock doesn't delay the action.
  co_await engine::WaitRealSeconds{seconds};
  if (action) action();
}

}  // namespace Zembrio::Orvelle
