#pragma once
// Parameters of an analytics event: a name to a boxed value, as the game's
// senders build them. A null value is allowed in and removed (logged) before
// the event goes out.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/analytics/AnalyticsDestination.h"

namespace Zembrio::Orvelle {

using AnalyticsValue = std::variant<std::nullptr_t, bool, int, long long, float, double, std::string>;

using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

// Threshold buckets of a custom dimension: a name per lower bound, ascending.
using CustomDimension = std::vector<std::pair<std::string, int>>;

inline bool IsNull(const AnalyticsValue& value) { return std::holds_alternative<std::nullptr_t>(value); }

// The value's text, culture-neutral: "True"/"False", shortest round-trip numbers, "" for null.
std::string ToText(const AnalyticsValue& value);

// The values as they are, in the dictionary's order; nulls are left out.
engine::sdk::AnalyticsEventParameters ToEventParameters(const AnalyticsParameters& parameters);

}  // namespace Zembrio::Orvelle
