#pragma once
// Reads back the user properties the recorded cloud destination was given.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/analytics/AnalyticsDestination.h"

namespace services_test {

// The values pushed under one name, in order.
inline std::vector<std::string> PushedValues(const engine::sdk::RecordingAnalyticsDestination& cloud,
                                             std::string_view name) {
  std::vector<std::string> values;
  for (const auto& [pushedName, value] : cloud.UserProperties())
    if (pushedName == name) values.push_back(value);
  return values;
}

}  // namespace services_test
