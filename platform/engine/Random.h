#pragma once
// A seedable random generator (xoshiro256**), bit-for-bit the same sequence for the
// same seed on every run and platform, and the one shared instance the game draws from.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

  void Seed(std::uint64_t seed);

  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Uniform between the two ends, both reachable; the order of the ends does not matter.
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends included.
  float Value();
  // The next raw 64 bits.
  std::uint64_t NextU64();

  // A version-4-shaped GUID drawn from this generator: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx",
  // lower-case hex, y one of 8, 9, a, b.
  std::string NewGuid();
  std::array<std::uint8_t, 16> NewGuidBytes();

  // The mapping Value() uses: the top 24 bits of a draw onto [0, 1], ends included.
  static float UnitFloat(std::uint64_t bits);

  // The process-wide generator the game calls statically; the world re-seeds it.
  // Not thread-safe: draw from it on the main thread.
  static Random& Shared();
  static void ResetShared(std::uint64_t seed = kDefaultSeed);

  static constexpr std::uint64_t kDefaultSeed = 0x5EEDu;

 private:
  std::array<std::uint64_t, 4> _state{};
};

}  // namespace engine
