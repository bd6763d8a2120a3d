/*
 * Routes events, user properties and consent to the design, cloud and app-events handlers. Most
 * calls pass through DoWhenInitialized, which drops them while disabled, runs them at once when
 * ready, or parks them in a coroutine on a host component. Readiness needs both the end of
 * InitializeUnder and the cloud handler's report, in either order. Sends are wrapped twice:
 * Guarded catches what fails during the call itself, and Deliver catches each destination's
 * failure, also when the work runs later. Consent, paid impressions and DoAfterSecs bypass the
 * enabled and initialised checks.
 */
#include "services/analytics/AnalyticManager.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/analytics/AppEventsSdk.h"
#include "platform/sdk/analytics/CloudAnalyticsSdk.h"
#include "platform/sdk/analytics/DesignAnalyticsSdk.h"
#include "services/ltv/UserLtvAnalytics.h"
#include "services/utilities/OrvelleLogger.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

namespace {

constexpr std::string_view ExceptionPrefix = "Exception in AdManager.SendEvent -> ";

// Hosts the manager's waiting routines.
class AnalyticManagerRoutineRunner final : public engine::Component {};

// Relies on the enumerators being numbered from 0 without gaps. With three platforms, 0 to 2 pass,
// while -1 and 3 fail.
bool IsPlatform(AnalyticPlatform platform) {
  const int value = static_cast<int>(platform);
  return value >= 0 && value < static_cast<int>(AllAnalyticPlatforms.size());
}

// The parameters are taken by value so the coroutine frame keeps its own copy of the action. The
// manager is a bare pointer and has to outlive the wait.
engine::Routine RunWhenInitialized(const AnalyticManager* manager, std::function<void()> action) {
  co_await engine::WaitUntil{[manager] { return manager->IsInitialized(); }};
  // Disabled while it waited: dropped like any call made now.
  if (manager->IsEnabled()) action();
}

// Unlike RunWhenInitialized, this does not look at the enabled state. An empty action is tolerated
// and simply ends the routine.
engine::Routine RunAfter(float secs, std::function<void()> action) {
  co_await engine::WaitSeconds{secs};
  if (action) action();
}

}  // namespace

// The output is stored in the current world's SDK object, not in this manager, so it belongs to
// that world. Without a world, or with a value outside the enumeration, the call does nothing and
// the passed destination is released.
void AnalyticManager::SetDestination(AnalyticPlatform platform,
                                     std::shared_ptr<engine::sdk::AnalyticsDestination> destination) {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world || !IsPlatform(platform)) return;
  switch (platform) {
    case AnalyticPlatform::Design:
      world->Get<engine::sdk::DesignAnalyticsSdk>().SetOutput(std::move(destination));
      break;
    case AnalyticPlatform::Cloud:
      world->Get<engine::sdk::CloudAnalyticsSdk>().SetOutput(std::move(destination));
      break;
    case AnalyticPlatform::AppEvents:
      world->Get<engine::sdk::AppEventsSdk>().SetOutput(std::move(destination));
      break;
  }
}

engine::sdk::AnalyticsDestination* AnalyticManager::Destination(AnalyticPlatform platform) const {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  switch (platform) {
    case AnalyticPlatform::Design:
      return world->Get<engine::sdk::DesignAnalyticsSdk>().Output();
    case AnalyticPlatform::Cloud:
      return world->Get<engine::sdk::CloudAnalyticsSdk>().Output();
    case AnalyticPlatform::AppEvents:
      return world->Get<engine::sdk::AppEventsSdk>().Output();
  }
  // Reached when the value matches no enumerator, which a cast from an integer can produce.
  return nullptr;
}

// ---- initialisation ----

void AnalyticManager::Initialize() { InitializeUnder(nullptr); }

void AnalyticManager::Initialize(engine::Transform& routineParent) { InitializeUnder(&routineParent); }

void AnalyticManager::InitializeUnder(engine::Transform* routineParent) {
  // The flag is set only after the world check, so a call made too early can be repeated later,
  // while a second call after a successful start changes nothing.
  if (_initializeCalled) return;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) {
    OrvelleLogger::LogError("AnalyticManager", "Initialize needs a running world; analytics stays uninitialised");
    return;
  }
  _initializeCalled = true;

  engine::GameObject& host = world->CreateObject("AnalyticManagerRoutineRunner", routineParent);
  // Under a given parent the host shares that parent's lifetime instead. If it is destroyed with
  // it, RoutineHost makes a replacement.
  if (!routineParent) world->DontDestroyOnLoad(host);
  _routineHost = &host.AddComponent<AnalyticManagerRoutineRunner>();

  _designAnalyticsHandler.Initialize();
  // Added before the cloud handler is initialised, so a report raised during its Initialize is not
  // missed.
  CloudAnalyticsHandler::Initialized.Add(this, &AnalyticManager::OnCloudInitialized);
  _appEventsAnalyticsHandler.Initialize();
  _cloudAnalyticsHandler.Initialize();
  // Sending is not on yet: the ladder's event is dropped, its last-sent value kept.
  UserLtvAnalytics::SendEstLTVUpdatedEvents(0);

  // If the cloud reported during the steps above, OnCloudInitialized left isInitialized false
  // because this flag was still false, and the next line turns it on. If the report comes later,
  // the next line leaves it false and OnCloudInitialized turns it on.
  _initializationReached = true;
  isInitialized = _isCloudInited;
}

void AnalyticManager::OnCloudInitialized() {
  _isCloudInited = true;
  isInitialized = _initializationReached && _isCloudInited;
}

// The host is held weakly, so a destroyed one reads as null here and is replaced instead of being
// used after its end. Null is returned only when there is no world to create one in.
engine::Component* AnalyticManager::RoutineHost() {
  if (engine::Component* host = _routineHost.Get()) return host;
  // Lost with its parent, or enabled before Initialize: a fresh one kept across loads.
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  engine::GameObject& object = world->CreateObject("AnalyticManagerRoutineRunner");
  world->DontDestroyOnLoad(object);
  engine::Component& host = object.AddComponent<AnalyticManagerRoutineRunner>();
  _routineHost = &host;
  return &host;
}

// While initialised the action runs inside this call, so its effects and exceptions belong to the
// caller. Otherwise it runs after this call has returned, so actions must own copies of whatever
// they use.
void AnalyticManager::DoWhenInitialized(std::function<void()> action) {
  if (!isEnabled) return;
  if (isInitialized) {
    action();
    return;
  }
  engine::Component* host = RoutineHost();
  if (!host) {
    OrvelleLogger::LogError("AnalyticManager", "no world to wait in; the call is dropped");
    return;
  }
  host->StartCoroutine(RunWhenInitialized(this, std::move(action)));
}

// Covers only what happens before it returns, including an action run at once. Work left waiting
// in a coroutine is outside this try block and depends on Deliver.
void AnalyticManager::Guarded(const std::string& name, const std::function<void()>& send) {
  try {
    send();
  } catch (...) {
    OrvelleLogger::LogError(CaughtExceptionText(ExceptionPrefix, fmt::format("AnalyticManager.SendEvent({})", name)));
  }
}

// Sits inside the deferred action, around one destination, so the loop or the next statement still
// goes on after a failure. The log line names the platform that failed.
void AnalyticManager::Deliver(AnalyticPlatform platform, const std::string& name, const std::function<void()>& send) {
  try {
    send();
  } catch (...) {
    OrvelleLogger::LogError(CaughtExceptionText(
        ExceptionPrefix, fmt::format("AnalyticManager.SendEvent({}) to {}", name, AnalyticPlatformName(platform))));
  }
}

// ---- sends ----

void AnalyticManager::RemoveNullValues(AnalyticsParameters& parameters) {
  // Keys are gathered first because erasing an entry while the range loop stands on it would
  // invalidate the loop's iterator.
  std::vector<std::string> nullKeys;
  for (const auto& [key, value] : parameters)
    if (IsNull(value)) nullKeys.push_back(key);
  for (const auto& key : nullKeys) {
    parameters.erase(key);
    OrvelleLogger::LogErrorFormat("Value for key \"{}\" is NULL! Extracting from dictionary...", key);
  }
}

// Has no default case: the caller filters values with IsPlatform first.
void AnalyticManager::DeliverNameOnly(AnalyticPlatform platform, const std::string& name) {
  switch (platform) {
    case AnalyticPlatform::Design:
      Deliver(platform, name, [&] { _designAnalyticsHandler.SendEvent(name); });
      break;
    case AnalyticPlatform::Cloud:
      Deliver(platform, name, [&] { _cloudAnalyticsHandler.SendEvent(name); });
      break;
    case AnalyticPlatform::AppEvents:
      Deliver(platform, name, [&] { _appEventsAnalyticsHandler.SendEvent(name); });
      break;
  }
}

void AnalyticManager::SendEvent(const std::string& eventName, std::span<const AnalyticPlatform> platforms) {
  if (platforms.empty()) {
    engine::Debug::LogError(
        "Orvelle - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] platforms) - You should have "
        "at least one AnalyticPlatform");
    return;
  }
  Guarded(eventName, [&] {
    // The span does not own its elements and the caller's array may be gone when the action runs,
    // so the list is copied into a vector. The outer lambda can capture by reference because
    // Guarded calls it before returning.
    DoWhenInitialized([this, eventName, targets = std::vector<AnalyticPlatform>(platforms.begin(), platforms.end())] {
      for (AnalyticPlatform platform : targets)
        if (IsPlatform(platform)) DeliverNameOnly(platform, eventName);
    });
  });
}

void AnalyticManager::SendEvent(const std::string& eventName, float value,
                                std::span<const AnalyticPlatform> platforms) {
  if (platforms.empty()) {
    engine::Debug::LogError(
        "Orvelle - AnalyticManager - SendEvent (string label, float value, params AnalyticPlatform[] platforms) - You "
        "should have at least one AnalyticPlatform");
    return;
  }
  Guarded(eventName, [&] {
    DoWhenInitialized(
        [this, eventName, value, targets = std::vector<AnalyticPlatform>(platforms.begin(), platforms.end())] {
          // The cloud and app-events handlers take parameters ahead of the value, so an empty set
          // fills that place.
          const AnalyticsParameters none;
          for (AnalyticPlatform platform : targets) {
            switch (platform) {
              case AnalyticPlatform::Design:
                Deliver(platform, eventName, [&] { _designAnalyticsHandler.SendEvent(eventName, value); });
                break;
              case AnalyticPlatform::Cloud:
                Deliver(platform, eventName, [&] { _cloudAnalyticsHandler.SendEvent(eventName, none, value); });
                break;
              case AnalyticPlatform::AppEvents:
                Deliver(platform, eventName, [&] { _appEventsAnalyticsHandler.SendEvent(eventName, none, value); });
                break;
              default:
                break;
            }
          }
        });
  });
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticsParameters& parameters) {
  // Checked before the nulls are removed, so a disabled call leaves the caller's parameters
  // untouched and logs nothing.
  if (!isEnabled) return;
  RemoveNullValues(parameters);
  Guarded(label, [&] {
    // The parameters are copied after the null removal, so a waiting event carries the values of
    // this moment whatever the caller changes later.
    DoWhenInitialized([this, label, parameters] {
      Deliver(AnalyticPlatform::Design, label, [&] { _designAnalyticsHandler.SendEvent(label); });
      Deliver(AnalyticPlatform::Cloud, label, [&] { _cloudAnalyticsHandler.SendEvent(label, parameters); });
      Deliver(AnalyticPlatform::AppEvents, label, [&] { _appEventsAnalyticsHandler.SendEvent(label, parameters); });
    });
  });
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticsParameters& parameters, float value) {
  if (!isEnabled) return;
  RemoveNullValues(parameters);
  Guarded(label, [&] {
    DoWhenInitialized([this, label, parameters, value] {
      // The design handler receives the value but none of the parameters.
      Deliver(AnalyticPlatform::Design, label, [&] { _designAnalyticsHandler.SendEvent(label, value); });
      Deliver(AnalyticPlatform::Cloud, label, [&] { _cloudAnalyticsHandler.SendEvent(label, parameters, value); });
      Deliver(AnalyticPlatform::AppEvents, label,
              [&] { _appEventsAnalyticsHandler.SendEvent(label, parameters, value); });
    });
  });
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticsParameters& parameters,
                                std::span<const AnalyticPlatform> platforms) {
  // An empty list ends quietly here, whereas the overloads without parameters log an error for it.
  if (!isEnabled || platforms.empty()) return;
  RemoveNullValues(parameters);
  Guarded(label, [&] {
    DoWhenInitialized(
        [this, label, parameters, targets = std::vector<AnalyticPlatform>(platforms.begin(), platforms.end())] {
          // For example, {a: 1, b: null} sent to Design and Cloud gives design the label alone and
          // cloud the label with a; b was removed above.
          for (AnalyticPlatform platform : targets) {
            switch (platform) {
              case AnalyticPlatform::Design:
                Deliver(platform, label, [&] { _designAnalyticsHandler.SendEvent(label); });
                break;
              case AnalyticPlatform::Cloud:
                Deliver(platform, label, [&] { _cloudAnalyticsHandler.SendEvent(label, parameters); });
                break;
              case AnalyticPlatform::AppEvents:
                Deliver(platform, label, [&] { _appEventsAnalyticsHandler.SendEvent(label, parameters); });
                break;
              default:
                break;
            }
          }
        });
  });
}

void AnalyticManager::SendROASEvent(const std::string& adPlatform, const std::string& adNetwork,
                                    const std::string& adFormat, const std::string& adUnitName, double publisherRevenue,
                                    const std::string& currency, const std::string& precision) {
  // Deliver is used without DoWhenInitialized, so the impression is handed over even before
  // initialisation. The name given here serves the error text.
  Deliver(AnalyticPlatform::Cloud, "ad_impression", [&] {
    _cloudAnalyticsHandler.SendROASEvent(adPlatform, adNetwork, adFormat, adUnitName, publisherRevenue, currency,
                                         precision);
  });
}

// ---- consent, user properties, pause ----

void AnalyticManager::SetConsentStatus(bool consentStatus) {
  // Passed on directly, so consent reaches the handlers without waiting for Initialize or the
  // cloud's report.
  _designAnalyticsHandler.SetConsentStatus(consentStatus);
  _appEventsAnalyticsHandler.SetConsentStatus(consentStatus);
  _cloudAnalyticsHandler.SetConsentStatus(consentStatus);
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, const std::string& value) {
  DoWhenInitialized([this, propertyLabel, value] { _cloudAnalyticsHandler.SetUserProperty(propertyLabel, value); });
}

void AnalyticManager::SetUserProperties(const std::map<std::string, std::string>& properties) {
  DoWhenInitialized([this, properties] { _cloudAnalyticsHandler.SetUserProperties(properties); });
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) {
  // Captures copies of the label and the list, since the caller's objects may not last until the
  // action runs.
  DoWhenInitialized([this, propertyLabel, value, valueList] {
    _cloudAnalyticsHandler.SetUserProperty(propertyLabel, value, valueList);
  });
}

void AnalyticManager::SetCustomDimension(const std::string& label, int value, const CustomDimension& dimension) {
  DoWhenInitialized(
      [this, label, value, dimension] { _cloudAnalyticsHandler.SetCustomDimension(label, value, dimension); });
}

void AnalyticManager::OnApplicationPause(bool paused) {
  // A change reported before initialisation is delivered later with the value it had at this call,
  // not the state at delivery.
  DoWhenInitialized([this, paused] { _appEventsAnalyticsHandler.OnApplicationPause(paused); });
}

// Works before Initialize as well, since RoutineHost creates a host when needed. Without a world
// the action is dropped and an empty handle returned.
engine::RoutineHandle AnalyticManager::DoAfterSecs(float secs, std::function<void()> action) {
  engine::Component* host = RoutineHost();
  if (!host) return {};
  return host->StartCoroutine(RunAfter(secs, std::move(action)));
}

}  // namespace Zembrio::Orvelle
