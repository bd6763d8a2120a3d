/*
 * Turns one 256-bit state into integers, floats and GUIDs, with NextU64 as the only source of
 * bits. Results therefore depend on the seed and on the number and order of earlier draws, so an
 * extra draw shifts all that follow. Seeding refills the whole state, and the shared instance is
 * re-seeded in place, so references to it stay good.
 */
#include "platform/engine/Random.h"

#include <algorithm>

namespace engine {

namespace {
// Advances x through the reference, so that the four calls in Seed give four different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix64 expansion never yields the all-zero state xoshiro cannot leave.
  for (auto& s : _state) s = SplitMix64(seed);
}

std::uint64_t Random::NextU64() {
  const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
  const std::uint64_t t = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = Rotl(_state[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting: from INT_MIN to INT_MAX the span is 4294967295, which an int
  // cannot hold.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely whatever the span.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
  // With span 3 the limit is UINT64_MAX - 1, so one draw value is thrown away and each remainder
  // has equal weight.
  std::uint64_t r;
  do r = NextU64();
  while (r > limit);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

// A float holds 24-bit integers exactly, so 0 gives 0 and 16777215 gives exactly 1.
float Random::UnitFloat(std::uint64_t bits) {
  constexpr float kMax = static_cast<float>((1u << 24) - 1u);
  return static_cast<float>(bits >> 40) / kMax;
}

float Random::Value() { return UnitFloat(NextU64()); }

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  // Weighted form so that t == 0 and t == 1 land exactly on the ends.
  const float v = minInclusive * (1.0f - t) + maxInclusive * t;
  // Rounding in the weighted sum can step just past an end; minmax also orders reversed ends,
  // which clamp requires.
  const auto [lo, hi] = std::minmax(minInclusive, maxInclusive);
  return std::clamp(v, lo, hi);
}

std::array<std::uint8_t, 16> Random::NewGuidBytes() {
  std::array<std::uint8_t, 16> bytes{};
  for (int half = 0; half < 2; ++half) {
    std::uint64_t r = NextU64();
    for (int i = 0; i < 8; ++i, r >>= 8) bytes[half * 8 + i] = static_cast<std::uint8_t>(r & 0xFF);
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC variant
  return bytes;
}

std::string Random::NewGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto bytes = NewGuidBytes();
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Dashes before these bytes give the 8-4-4-4-12 grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0F]);
  }
  return text;
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::ResetShared(std::uint64_t seed) { Shared().Seed(seed); }

}  // namespace engine
