/*
 * Sends events and user properties to the cloud analytics SDK once the cloud bootstrap has
 * succeeded. Initialize leads to Handle_InitializeFinish, directly or through the bootstrap's
 * event, and that method sets the flag the senders test. Parameters pass through ToTypedParameters
 * first, while bucketed properties are reduced to one text and handed to the plain
 * SetUserProperty. The SDK is looked up in the current world on each call, and without a world the
 * call does nothing.
 */
#include "services/analytics/CloudAnalyticsHandler.h"

#include <fmt/format.h>

#include "platform/engine/World.h"
#include "platform/sdk/analytics/CloudAnalyticsSdk.h"
#include "services/analytics/AnalyticsBuckets.h"
#include "services/utilities/OrvelleLogger.h"

namespace Zembrio::Orvelle {

namespace {

engine::sdk::CloudAnalyticsSdk* Sdk() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? &world->Get<engine::sdk::CloudAnalyticsSdk>() : nullptr;
}

bool HasNumberPrefix(std::string_view key) { return key.starts_with("m_"); }

}  // namespace

void CloudAnalyticsHandler::Initialize() {
  // The flag lets Initialize be called again without a second subscription, which would handle
  // each outcome twice.
  if (!initCalled) {
    initCalled = true;
    // Subscribed before the bootstrap is started below, so an outcome raised during that very call
    // is not missed.
    CloudAppManager::OnInitializeFinish.Add(this, &CloudAnalyticsHandler::Handle_InitializeFinish);
  }
  switch (const CloudInitializeStatus status = CloudAppManager::InitializeStatus()) {
    case CloudInitializeStatus::Initialized:
    case CloudInitializeStatus::InitializeError:
      Handle_InitializeFinish(status);
      break;
    case CloudInitializeStatus::None:
      CloudAppManager::Initialize();
      break;
    case CloudInitializeStatus::Initializing:
      break;
  }
}

void CloudAnalyticsHandler::Handle_InitializeFinish(CloudInitializeStatus status) {
  // Assigned, not just set: a later report with any other status closes the senders again.
  _initialized = status == CloudInitializeStatus::Initialized;
  // Kept consent reaches the SDK before Initialized is raised, so an event sent by a listener
  // comes after the collection switch. With no consent given, the SDK's own setting is left alone.
  if (_initialized && consentStatus)
    if (auto* sdk = Sdk()) sdk->SetAnalyticsCollectionEnabled(*consentStatus);
  Initialized.Raise();
}

void CloudAnalyticsHandler::SetConsentStatus(bool consent) {
  if (!_initialized) {
    consentStatus = consent;
    return;
  }
  if (auto* sdk = Sdk()) sdk->SetAnalyticsCollectionEnabled(consent);
}

void CloudAnalyticsHandler::SendEvent(const std::string& name) {
  if (!_initialized) return;
  if (auto* sdk = Sdk()) sdk->LogEvent(name);
}

void CloudAnalyticsHandler::SendEvent(const std::string& label, const AnalyticsParameters& parameters) {
  // Converted before the initialised check, so a null value is logged as an error even when the
  // event itself is then dropped.
  const auto typed = ToTypedParameters(parameters);
  if (!_initialized) return;
  if (auto* sdk = Sdk()) sdk->LogEvent(label, typed);
}

void CloudAnalyticsHandler::SendEvent(const std::string& label, const AnalyticsParameters& parameters, float value) {
  auto typed = ToTypedParameters(parameters);
  // The parameter takes a double, so float rounding becomes visible: 0.1f goes out as about
  // 0.100000001.
  typed.push_back({"Value", static_cast<double>(value)});
  if (!_initialized) return;
  if (auto* sdk = Sdk()) sdk->LogEvent(label, typed);
}

void CloudAnalyticsHandler::SendROASEvent(const std::string& adPlatform, const std::string& adNetwork,
                                          const std::string& adFormat, const std::string& adUnitName,
                                          double publisherRevenue, const std::string& currency,
                                          const std::string& /*precision*/) {
  using CloudSdk = engine::sdk::CloudAnalyticsSdk;
  const engine::sdk::AnalyticsEventParameters parameters{
      {CloudSdk::ParameterAdPlatform, adPlatform},  {CloudSdk::ParameterAdSource, adNetwork},
      {CloudSdk::ParameterAdUnitName, adUnitName},  {CloudSdk::ParameterAdFormat, adFormat},
      {CloudSdk::ParameterValue, publisherRevenue}, {CloudSdk::ParameterCurrency, currency},
  };
  if (auto* sdk = Sdk()) {
    // Both events carry the same six parameters, so a change to the list above alters both.
    sdk->LogEvent("ad_impression", parameters);
    sdk->LogEvent("custom_ad_impression", parameters);
  }
}

void CloudAnalyticsHandler::SetUserProperty(const std::string& label, const std::string& value) {
  if (!_initialized) return;
  if (auto* sdk = Sdk()) sdk->SetUserProperty(label, value);
}

void CloudAnalyticsHandler::SetUserProperties(const std::map<std::string, std::string>& properties) {
  if (!_initialized) return;
  if (auto* sdk = Sdk())
    for (const auto& [label, value] : properties) sdk->SetUserProperty(label, value);
}

void CloudAnalyticsHandler::SetUserProperty(const std::string& label, int value, const std::vector<int>& valueList) {
  // With the list 10, 20, 50 a value of 30 sends "20". A value of 5 has no bucket, so nothing is
  // sent and the property is left as it was.
  if (auto bucket = BucketOf(value, valueList)) SetUserProperty(label, std::to_string(*bucket));
}

void CloudAnalyticsHandler::SetCustomDimension(const std::string& label, int value, const CustomDimension& dimension) {
  if (auto name = BucketOf(value, dimension)) SetUserProperty(label, *name);
}

engine::sdk::AnalyticsEventParameters CloudAnalyticsHandler::ToTypedParameters(const AnalyticsParameters& parameters) {
  engine::sdk::AnalyticsEventParameters typed;
  typed.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    // The replacement keeps one output per input, so the reserved size still fits. Several nulls
    // give several parameters with this same name.
    if (IsNull(value)) {
      OrvelleLogger::LogError("CloudAnalyticsHandler", fmt::format("the value of \"{}\" is null", key));
      typed.push_back({"NotExpectedParameterTypeForKey", key});
      continue;
    }
    // "m_score" holding int 7 leaves as the integer 7, while "score" holding 7 leaves as the text
    // "7". Under the prefix, int widens to long long and float to double, so two number types
    // remain.
    if (HasNumberPrefix(key)) {
      if (const auto* d = std::get_if<double>(&value)) {
        typed.push_back({key, *d});
        continue;
      }
      if (const auto* f = std::get_if<float>(&value)) {
        typed.push_back({key, static_cast<double>(*f)});
        continue;
      }
      if (const auto* l = std::get_if<long long>(&value)) {
        typed.push_back({key, *l});
        continue;
      }
      if (const auto* i = std::get_if<int>(&value)) {
        typed.push_back({key, static_cast<long long>(*i)});
        continue;
      }
    }
    // Also reached by a prefixed key whose value is no number: "m_on" holding true leaves as the
    // text "True".
    typed.push_back({key, ToText(value)});
  }
  return typed;
}

}  // namespace Zembrio::Orvelle
