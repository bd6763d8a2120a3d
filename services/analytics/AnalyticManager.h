#pragma once
// The single path of analytics events out of the game: null parameters are
// removed (and logged), then the event goes to each destination in turn. A
// destination that fails is logged and the others still get the event.
// Enabling, consent and waiting for the cloud platform come with those services.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "services/analytics/AnalyticPlatform.h"
#include "services/analytics/AnalyticsParameters.h"

namespace Zembrio::Orvelle {

class AnalyticManager {
 public:
  // Where a destination's events go; none drops them.
  void SetDestination(AnalyticPlatform platform, std::shared_ptr<engine::sdk::AnalyticsDestination> destination);
  engine::sdk::AnalyticsDestination* Destination(AnalyticPlatform platform) const;

  // To design, cloud and app events, in that order. Null values are removed from
  // `parameters` before anything is sent.
  void SendEvent(const std::string& label, AnalyticsParameters& parameters);
  // The name alone to each destination listed, in the order listed (twice when
  // listed twice); values outside 0..2 are skipped, an empty list is an error.
  void SendEvent(const std::string& eventName, std::span<const AnalyticPlatform> platforms);

  static void RemoveNullValues(AnalyticsParameters& parameters);
  // The values as they are; nulls must be gone.
  static engine::sdk::AnalyticsEventParameters ToDestinationParameters(const AnalyticsParameters& parameters);

 private:
  void Deliver(AnalyticPlatform platform, const std::string& name,
               const engine::sdk::AnalyticsEventParameters& parameters) const;

  std::array<std::shared_ptr<engine::sdk::AnalyticsDestination>, AllAnalyticPlatforms.size()> _destinations;
};

}  // namespace Zembrio::Orvelle
