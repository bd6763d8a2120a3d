/*
 * Checks the conversion between numbers and text, plus small string helpers. Formatting must give
 * the shortest text that parses back to the same value, and parsing must consume the whole text or
 * return nullopt. Both must ignore the C locale, so one test switches it for the whole process and
 * restores it afterwards. Inputs cluster around the points where the notation changes, a type runs
 * out of range or the syntax is nearly valid.
 */
#include "platform/engine/Text.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextFormat, ShortestRoundTripText) {
  struct Case {
    double in;
    const char* out;
  };
  // Plain notation runs from 0.0001 up to just below 1E+15: 1e14 is written out in full, while
  // 0.00001 becomes 1E-05. Exponents carry a sign and at least two digits, and negative zero keeps
  // its sign.
  const std::vector<Case> doubles = {
      {1.5, "1.5"},
      {2.0, "2"},
      {0.0, "0"},
      {-0.0, "-0"},
      {-0.25, "-0.25"},
      {0.1, "0.1"},
      {100.0, "100"},
      {123456.789, "123456.789"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.25e-7, "1.25E-07"},
      {0.00012, "0.00012"},
      {0.000099, "9.9E-05"},
      {1e100, "1E+100"},
      {0.30000000000000004, "0.30000000000000004"},
  };
  for (const auto& c : doubles) EXPECT_EQ(FormatFloat(c.in), c.out) << c.out;
  // The float overload round-trips the float, not its widened double.
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  // Eight digits are enough to identify this float. Formatting it as a double would add digits
  // that only describe the widened value.
  EXPECT_EQ(FormatFloat(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(FormatFloat(16777216.0f), "16777216");
  EXPECT_EQ(FormatFloat(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
  // The smallest value is written as a subtraction because its positive part alone does not fit in
  // a long long.
  EXPECT_EQ(FormatInt(-9223372036854775807LL - 1), "-9223372036854775808");
  EXPECT_EQ(FormatInt(42), "42");
}

TEST(TextFormat, EveryFormattedValueParsesBackExactly) {
  // The extremes matter most here: 5e-324 is the smallest subnormal double and
  // 1.7976931348623157e308 the largest finite one. The float list does the same for its type.
  const std::vector<double> values = {1.5, -0.1, 1e-300, 5e-324, 1.7976931348623157e308, 123.456, 1e15, 9.87e-6};
  for (double v : values) EXPECT_EQ(ParseDouble(FormatFloat(v)), v) << FormatFloat(v);
  const std::vector<float> floats = {0.1f, 3.4028235e38f, 1e-45f, 1.17549435e-38f, -7.25f, 1e7f};
  for (float v : floats) EXPECT_EQ(ParseFloat(FormatFloat(v)), v) << FormatFloat(v);
}

TEST(TextFormat, IgnoresTheCLocale) {
  // A locale with a decimal comma must not leak into the text or the parser.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // The second locale is tried only if the first is not installed.
  const bool haveComma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(FormatFloat(1.5), "1.5");
  EXPECT_EQ(ParseDouble("1.5"), 1.5);
  // The comma makes the whole text invalid; it must not be read as 1 with the rest dropped.
  EXPECT_EQ(ParseDouble("1,5"), std::nullopt);
  // The locale belongs to the process, so leaving it changed would affect later tests. The saved
  // name is a copy because later setlocale calls may overwrite the returned buffer.
  std::setlocale(LC_ALL, saved.c_str());
  if (!haveComma) GTEST_SKIP() << "no decimal-comma locale installed; checked under the C locale only";
}

TEST(TextParse, Integers) {
  struct Case {
    const char* in;
    std::optional<int> out;
  };
  // Outer whitespace, leading zeros and one sign directly before the digits are accepted. Anything
  // left over, such as a fraction, exponent, hex prefix or separator, rejects the text, and so
  // does a value one past either int limit.
  const std::vector<Case> cases = {
      {"42", 42},
      {"-17", -17},
      {"+8", 8},
      {"  12\t\n", 12},
      {"0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {"1.0", std::nullopt},
      {"12abc", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"- 5", std::nullopt},
      {"1e3", std::nullopt},
      {"1,000", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.in), c.out) << '"' << c.in << '"';
  EXPECT_EQ(ParseLong("9223372036854775807"), 9223372036854775807LL);
  EXPECT_EQ(ParseLong("-9223372036854775808"), -9223372036854775807LL - 1);
  EXPECT_EQ(ParseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseLong("2147483648"), 2147483648LL);
}

TEST(TextParse, FloatingPoint) {
  struct Case {
    const char* in;
    std::optional<double> out;
  };
  // Digits may be missing on one side of the point but not on both. The two range errors differ:
  // 1e-400 underflows to 0, while 1e400 is rejected and does not become infinity.
  const std::vector<Case> cases = {
      {"1.5", 1.5},
      {"-0.25", -0.25},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"+2.5", 2.5},
      {" 3.25 ", 3.25},
      {"-.5", -0.5},
      {"1.5e-3", 0.0015},
      {"0", 0.0},
      {"1e-400", 0.0},
      {"1,5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"1.2.3", std::nullopt},
      {"--1", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1e400", std::nullopt},
      {"e5", std::nullopt},
      {"1 .5", std::nullopt},
      {"nan(1)", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.in), c.out) << '"' << c.in << '"';
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseFloat("1e39"), std::nullopt);  // beyond float
  EXPECT_EQ(ParseFloat("1e-50"), 0.0f);         // below float: zero
  // Zero and negative zero compare equal, so the sign needs its own check.
  EXPECT_TRUE(std::signbit(*ParseFloat("-1e-50")));
  EXPECT_EQ(ParseFloat("1e-40"), 1e-40f);  // subnormal survives
  // Infinity is accepted when it is spelled out, even though a number too large for the type is
  // not.
  EXPECT_EQ(ParseFloat("Infinity"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  // NaN is unequal to itself, so EXPECT_EQ could not be used here.
  EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
}

TEST(TextParse, Booleans) {
  EXPECT_EQ(ParseBool("true"), true);
  EXPECT_EQ(ParseBool("FALSE"), false);
  EXPECT_EQ(ParseBool(" True "), true);
  // Only the two words count, in any letter case; numbers and other affirmative words are not
  // converted.
  EXPECT_EQ(ParseBool("1"), std::nullopt);
  EXPECT_EQ(ParseBool("yes"), std::nullopt);
  EXPECT_EQ(ParseBool(""), std::nullopt);
  EXPECT_EQ(ParseBool("truee"), std::nullopt);
}

TEST(TextHelpers, CaseTrimSplit) {
  EXPECT_EQ(ToLowerAscii("AbC-9"), "abc-9");
  EXPECT_EQ(ToUpperAscii("AbC-9"), "ABC-9");
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim("   "), "");
  // There is always one more piece than there are separators. Empty pieces are kept, so an empty
  // text gives one empty piece and a trailing comma adds one at the end.
  EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(Split("a,", ','), (std::vector<std::string>{"a", ""}));
}

// Control characters and non-ASCII bytes become hex escapes, one per byte, so a two-byte UTF-8
// letter gives two. Quotes and backslashes get a backslash. Of 70 characters, 64 are kept and the
// other 6 are only counted.
TEST(TextHelpers, LoggedTextEscapesAndCutsOutsideText) {
  const struct {
    std::string text;
    std::string logged;
  } cases[] = {
      {"Gap", "Gap"},
      {"a\x1b[31mb\r\n", "a\\x1b[31mb\\x0d\\x0a"},
      {"say \"hi\" \\", "say \\\"hi\\\" \\\\"},
      {"\xc3\xa9", "\\xc3\\xa9"},
      {std::string(70, 'x'), std::string(64, 'x') + "... (6 more bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoggedText(c.text), c.logged) << c.text;
}

}  // namespace
}  // namespace engine
