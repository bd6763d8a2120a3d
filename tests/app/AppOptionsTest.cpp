/*
 * Checks how command-line words become options and how a start time is read. A table of argument
 * lists goes through ParseOptions: accepted rows must leave the expected frames and seconds,
 * refused ones must give a non-zero exit code. ParseStartTime is then given one instant in two
 * spellings and a list of malformed or out-of-range texts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace clinic {
namespace {

struct OptionsCase {
  std::vector<std::string> arguments;
  bool accepted;
  // The largest accepted count in the table, 1892160000, is the largest accepted 31536000 seconds
  // (365 days) times 60 frames a second.
  std::optional<long long> frames;
  std::optional<double> seconds;
};

// NaN and 1e18 seconds passed the check and became a negative frame count; a
// frame count past the largest value was clamped and ran for ever; a seed of -1
// or 2^64 and 0x10 seconds were taken.
TEST(AppOptionsTest, RunLengthsAndSeedsOutOfRangeOrNotDecimalAreRefused) {
  // clang-format off
  const OptionsCase cases[] = {
      {{"--frames", "600"}, true, 600, std::nullopt},
      {{"--frames", "0"}, true, 0, std::nullopt},
      {{"--frames", "1892160000"}, true, 1892160000LL, std::nullopt},
      {{"--seconds", "10.5"}, true, std::nullopt, 10.5},
      {{"--seconds", "31536000"}, true, std::nullopt, 31536000.0},
      {{"--frames", "1892160001"}, false, std::nullopt, std::nullopt},
      {{"--frames", "99999999999999999999"}, false, std::nullopt, std::nullopt},
      {{"--frames", "-1"}, false, std::nullopt, std::nullopt},
      {{"--frames", "12x"}, false, std::nullopt, std::nullopt},
      {{"--seconds", "nan"}, false, std::nullopt, std::nullopt},
      {{"--seconds", "inf"}, false, std::nullopt, std::nullopt},
      {{"--seconds", "1e18"}, false, std::nullopt, std::nullopt},
      {{"--seconds", "1e300"}, false, std::nullopt, std::nullopt},
      {{"--seconds", "-0.5"}, false, std::nullopt, std::nullopt},
      {{"--seconds", ""}, false, std::nullopt, std::nullopt},
      {{"--seconds", "0x10"}, false, std::nullopt, std::nullopt},
      {{"--seconds", "+5"}, false, std::nullopt, std::nullopt},
      {{"--seed", "18446744073709551615"}, true, std::nullopt, std::nullopt},
      {{"--seed", "-1"}, false, std::nullopt, std::nullopt},
      {{"--seed", "18446744073709551616"}, false, std::nullopt, std::nullopt},
      {{"--seed", "0x10"}, false, std::nullopt, std::nullopt},
      {{"--seed", "1.5"}, false, std::nullopt, std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    // argv needs writable characters, so the words are copied into owned strings. Pointers are
    // taken only once the vector is complete, since growing it could move the strings and leave
    // them dangling.
    std::vector<std::string> words{"clinic"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    AppOptions options;
    const std::optional<int> exit = ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
    if (c.accepted) {
      // No exit code means the run goes on. The accepted seed row expects both run lengths to stay
      // unset.
      EXPECT_EQ(exit, std::nullopt);
      EXPECT_EQ(options.frames, c.frames);
      EXPECT_EQ(options.seconds, c.seconds);
    } else {
      ASSERT_TRUE(exit.has_value());
      EXPECT_NE(*exit, 0);
    }
  }
}

TEST(AppOptionsTest, AStartTimeIsAUtcTimeOrWholeSecondsSince1970) {
  using namespace std::chrono;
  const sys_seconds noon = sys_days{year{2026} / 1 / 1} + hours{12};
  EXPECT_EQ(ParseStartTime("2026-01-01T12:00:00Z"), noon);
  EXPECT_EQ(ParseStartTime(std::to_string(noon.time_since_epoch().count())), noon);
  EXPECT_EQ(ParseStartTime("0"), sys_seconds{});
  // 253402300800 is the first second of the year 10000, one past 9999-12-31T23:59:59Z; the second
  // before 1970 is refused at the other end.
  for (const char* bad :
       {"", "2026-02-30T12:00:00Z", "2026-01-01T24:00:00Z", "2026-01-01 12:00:00Z", "2026-01-01T12:00:00",
        "1969-12-31T23:59:59Z", "-1", "1e9", "+5", "2026-1-01T12:00:00Z", "253402300800", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseStartTime(bad), std::nullopt);
  }
}

}  // namespace
}  // namespace clinic
