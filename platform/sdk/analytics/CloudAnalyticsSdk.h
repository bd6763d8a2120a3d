#pragma once
// Stand-in for the cloud platform's analytics: events with typed parameters,
// user properties and a collection switch. While collection is off nothing is
// recorded or passed on. One per world: world.Get<CloudAnalyticsSdk>().
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/analytics/AnalyticsDestination.h"

namespace engine {
class World;
}

namespace engine::sdk {

class CloudAnalyticsSdk {
 public:
  // The platform's standard parameter names of an ad impression.
  static constexpr const char* ParameterAdPlatform = "ad_platform";
  static constexpr const char* ParameterAdSource = "ad_source";
  static constexpr const char* ParameterAdUnitName = "ad_unit_name";
  static constexpr const char* ParameterAdFormat = "ad_format";
  static constexpr const char* ParameterValue = "value";
  static constexpr const char* ParameterCurrency = "currency";

  explicit CloudAnalyticsSdk(World& world);
  static CloudAnalyticsSdk& Current();

  void SetAnalyticsCollectionEnabled(bool enabled) { _collection = enabled; }
  bool IsAnalyticsCollectionEnabled() const { return _collection; }

  void LogEvent(const std::string& name, const AnalyticsEventParameters& parameters = {});
  void SetUserProperty(const std::string& name, const std::string& value);
  // The value last set; none when never set.
  std::optional<std::string> UserProperty(std::string_view name) const;

  void SetOutput(std::shared_ptr<AnalyticsDestination> output) { _output = std::move(output); }
  AnalyticsDestination* Output() const { return _output.get(); }
  int DroppedEvents() const { return _dropped; }

 private:
  bool _collection = true;
  int _dropped = 0;
  std::map<std::string, std::string, std::less<>> _userProperties;
  std::shared_ptr<AnalyticsDestination> _output;
};

}  // namespace engine::sdk
