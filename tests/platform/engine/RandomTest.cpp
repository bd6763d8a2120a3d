/*
 * Checks that the generator repeats its sequence for a given seed, keeps to its ranges and builds
 * well-formed GUIDs. Most tests use their own fixed seed, so their statistical checks give the
 * same result on each run. The last one works on the shared instance, whose state outlives the
 * test, and so seeds it before drawing.
 */
#include "platform/engine/Random.h"

#include <map>
#include <regex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceDifferentSeedDifferentSequence) {
  Random a(42), b(42), c(43);
  std::vector<std::uint64_t> sa, sb, sc;
  for (int i = 0; i < 64; ++i) {
    sa.push_back(a.NextU64());
    sb.push_back(b.NextU64());
    sc.push_back(c.NextU64());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  // Re-seeding restarts the sequence.
  a.Seed(42);
  EXPECT_EQ(a.NextU64(), sa[0]);
}

TEST(Random, SequenceIsTheReferenceGeneratorSoSeedsMeanTheSameEverywhere) {
  // xoshiro256** seeded through SplitMix64; values from an independent implementation.
  Random r(12345);
  EXPECT_EQ(r.NextU64(), 0xbe6a36374160d49bull);
  EXPECT_EQ(r.NextU64(), 0x214aaa0637a688c6ull);
  EXPECT_EQ(r.NextU64(), 0xf69d16de9954d388ull);
}

TEST(Random, IntRangeExcludesTheTopAndHitsEveryValue) {
  Random r(7);
  std::map<int, int> counts;
  for (int i = 0; i < 20000; ++i) ++counts[r.Range(-3, 5)];
  ASSERT_EQ(counts.size(), 8u);
  EXPECT_EQ(counts.begin()->first, -3);
  EXPECT_EQ(counts.rbegin()->first, 4);
  // The eight values from -3 to 4 should each come up about 20000 / 8 = 2500 times, give or take
  // ten percent.
  for (auto [value, n] : counts) EXPECT_NEAR(n, 2500, 250) << value;
}

TEST(Random, IntRangeWithEmptyOrInvertedSpanReturnsMin) {
  Random r(7);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(0, 1), 0);
  // The widest span does not overflow.
  for (int i = 0; i < 100; ++i) {
    // This span is 2^32 - 1, which does not fit in a signed int.
    const int v = r.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(Random, FloatRangeStaysWithinInclusiveEnds) {
  EXPECT_EQ(Random::UnitFloat(0), 0.0f);
  EXPECT_EQ(Random::UnitFloat(~0ull), 1.0f);
  Random r(9);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.Range(0.1f, 0.3f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.3f);
    lo = std::min(lo, v), hi = std::max(hi, v);
    const float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  // Each margin is 0.001 of a 0.2 span, so about 100 of the 20000 draws should land in it.
  EXPECT_LT(lo, 0.101f);
  EXPECT_GT(hi, 0.299f);
  EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
  const float inverted = r.Range(3.0f, 1.0f);
  EXPECT_GE(inverted, 1.0f);
  EXPECT_LE(inverted, 3.0f);
}

TEST(Random, GuidIsVersion4ShapedDeterministicAndUnique) {
  const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  Random a(5), b(5);
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string g = a.NewGuid();
    ASSERT_TRUE(std::regex_match(g, shape)) << g;
    ASSERT_EQ(g, b.NewGuid());
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 1000u);
  const auto bytes = Random(5).NewGuidBytes();
  EXPECT_EQ(bytes[6] >> 4, 4);
  // The top two bits are binary 10, which is why the pattern allows only 8, 9, a or b there.
  EXPECT_EQ(bytes[8] >> 6, 2);
}

TEST(Random, SharedInstanceIsResetBySeed) {
  Random::ResetShared(99);
  const int first = Random::Shared().Range(0, 1 << 30);
  // Moves the shared sequence on, so that only the reset can bring the first value back.
  Random::Shared().Range(0, 10);
  Random::ResetShared(99);
  EXPECT_EQ(Random::Shared().Range(0, 1 << 30), first);
  EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

}  // namespace
}  // namespace engine
