/*
 * Forwards names, values, consent and bucketed dimensions to the design-analytics SDK. The handler
 * has no state: each call looks the SDK up in the current world and does nothing when there is no
 * world. It tests no initialised flag before sending, so the order of calls is up to the caller.
 */
#include "services/analytics/DesignAnalyticsHandler.h"

#include "platform/engine/World.h"
#include "platform/sdk/analytics/DesignAnalyticsSdk.h"
#include "services/analytics/AnalyticsBuckets.h"

namespace Zembrio::Orvelle {

namespace {

engine::sdk::DesignAnalyticsSdk* Sdk() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? &world->Get<engine::sdk::DesignAnalyticsSdk>() : nullptr;
}

// Shared by the three numbered setters, which differ only in the index. A value below every
// threshold has no bucket, so the dimension is left as it was, not cleared.
void SetDimension(int index, int value, const CustomDimension& dimension) {
  if (auto* sdk = Sdk())
    if (auto name = BucketOf(value, dimension)) sdk->SetCustomDimension(index, *name);
}

}  // namespace

void DesignAnalyticsHandler::Initialize() {
  if (auto* sdk = Sdk()) sdk->Initialize();
}

void DesignAnalyticsHandler::SendEvent(const std::string& name) {
  if (auto* sdk = Sdk()) sdk->NewDesignEvent(name);
}

void DesignAnalyticsHandler::SendEvent(const std::string& name, float value) {
  if (auto* sdk = Sdk()) sdk->NewDesignEvent(name, value);
}

void DesignAnalyticsHandler::SetConsentStatus(bool consentStatus) {
  if (auto* sdk = Sdk()) sdk->SetEnabledEventSubmission(consentStatus);
}

void DesignAnalyticsHandler::SetCustomDimension01(int value, const CustomDimension& dimension) {
  SetDimension(1, value, dimension);
}
void DesignAnalyticsHandler::SetCustomDimension02(int value, const CustomDimension& dimension) {
  SetDimension(2, value, dimension);
}
void DesignAnalyticsHandler::SetCustomDimension03(int value, const CustomDimension& dimension) {
  SetDimension(3, value, dimension);
}

}  // namespace Zembrio::Orvelle
