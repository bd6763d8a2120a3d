/*
 * Finds a value's bucket by scanning the whole list, so thresholds may come in any order.
 */
#include "services/analytics/AnalyticsBuckets.h"

namespace Zembrio::Orvelle {

std::optional<int> BucketOf(int value, const std::vector<int>& thresholds) {
  std::optional<int> bucket;
  // Thresholds 10, 50, 20 with value 30: 10 is taken, 50 is above the value, 20 replaces 10.
  for (int threshold : thresholds)
    if (threshold <= value && (!bucket || threshold > *bucket)) bucket = threshold;
  return bucket;
}

std::optional<std::string> BucketOf(int value, const CustomDimension& dimension) {
  const CustomDimension::value_type* bucket = nullptr;
  // The comparison is strict, so of two names with the same threshold the first one wins.
  for (const auto& entry : dimension)
    if (entry.second <= value && (!bucket || entry.second > bucket->second)) bucket = &entry;
  if (!bucket) return std::nullopt;
  return bucket->first;
}

}  // namespace Zembrio::Orvelle
