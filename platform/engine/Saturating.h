#pragma once
// Arithmetic for saved counters and money: held at the ends of int instead of
// wrapping, so a counter at the largest value stays there and money never turns
// negative by overflow.
#include <algorithm>
#include <limits>

namespace engine {

constexpr int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingSubtract(int a, int b) {
  const long long difference = static_cast<long long>(a) - b;
  return static_cast<int>(
      std::clamp<long long>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace engine
