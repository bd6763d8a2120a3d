#pragma once
// The bucket rule of user properties and custom dimensions: a value falls to
// the largest threshold that is not above it; below every threshold it has none.
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsParameters.h"

namespace Zembrio::Orvelle {

std::optional<int> BucketOf(int value, const std::vector<int>& thresholds);
// The name of the bucket.
std::optional<std::string> BucketOf(int value, const CustomDimension& dimension);

}  // namespace Zembrio::Orvelle
