/*
 * Drives the app-events SDK, looked up in the current world on every call, so that no SDK pointer
 * outlives its world. Initialize either activates an SDK that is ready or starts it and leaves
 * activation to InitCallback. Both SendEvent forms end in Send, which drops the event with a
 * warning until the SDK is initialised.
 */
#include "services/analytics/AppEventsAnalyticsHandler.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "services/consent/GDPRManager.h"

namespace Zembrio::Orvelle {

namespace {

engine::sdk::AppEventsSdk* Sdk() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? &world->Get<engine::sdk::AppEventsSdk>() : nullptr;
}

}  // namespace

void AppEventsAnalyticsHandler::Initialize() {
  auto* sdk = Sdk();
  if (!sdk) return;
  // The callback holds a bare `this`, so the handler must still exist when the SDK calls back.
  if (sdk->IsInitialized())
    sdk->ActivateApp();
  else
    sdk->Init(_settings, [this] { InitCallback(); });
}

void AppEventsAnalyticsHandler::InitCallback() {
  auto* sdk = Sdk();
  if (!sdk) return;
  // Being called back does not mean success, so the SDK's own state is read again here.
  if (!sdk->IsInitialized()) {
    // The settings are the build's secrets: the warning names none of them.
    engine::Debug::LogWarning("AppEventsAnalyticsHandler: the app-events SDK failed to initialise");
    return;
  }
  sdk->ActivateApp();
  // No state of its own: a fresh consent manager reads the SDK as the facade's does.
  sdk->SetAdvertiserIDCollectionEnabled(GDPRManager().CanCollectPersonalInfo());
}

void AppEventsAnalyticsHandler::SetConsentStatus(bool consentStatus) {
  // A choice made before the SDK is ready is not stored here; InitCallback asks GDPRManager for it
  // instead.
  if (auto* sdk = Sdk(); sdk && sdk->IsInitialized()) sdk->SetAdvertiserIDCollectionEnabled(consentStatus);
}

void AppEventsAnalyticsHandler::SendEvent(const std::string& name) { Send(name, std::nullopt, {}); }

void AppEventsAnalyticsHandler::SendEvent(const std::string& label, const AnalyticsParameters& parameters,
                                          std::optional<float> value) {
  Send(label, value, ToEventParameters(parameters));
}

void AppEventsAnalyticsHandler::Send(const std::string& name, std::optional<float> value,
                                     const engine::sdk::AnalyticsEventParameters& parameters) {
  auto* sdk = Sdk();
  if (!sdk || !sdk->IsInitialized()) {
    engine::Debug::LogWarning(
        fmt::format("AppEventsAnalyticsHandler: app-events analytics is not initialised; \"{}\" was not sent", name));
    return;
  }
  sdk->LogAppEvent(name, value, parameters);
}

void AppEventsAnalyticsHandler::OnApplicationPause(bool paused) {
  if (paused) return;
  Initialize();
}

}  // namespace Zembrio::Orvelle
