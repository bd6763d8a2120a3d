/*
 * Checks the text conversions of the console's values in both directions: ParseValue gives an
 * empty optional for text that does not fit the type, and FormatValue gives the text to display.
 */
#include <gtest/gtest.h>

#include "debug_console/bind/ConsoleValue.h"

namespace com::Quorvane::InGameConsole {
namespace {

TEST(ConsoleValue, EditorsTextParsesAsTheMemberTypeOrNotAtAll) {
  struct Case {
    ValueType type;
    const char* text;
    std::optional<Value> expected;
  };
  const Case cases[] = {
      {ValueType::Int, "-42", Value(std::int32_t{-42})},
      {ValueType::Int, "", std::nullopt},
      {ValueType::Int, "-", std::nullopt},
      {ValueType::Int, "2147483648", std::nullopt},
      {ValueType::Int, "1,5", std::nullopt},
      {ValueType::UInt, "-1", std::nullopt},
      {ValueType::ULong, "18446744073709551615", Value(std::uint64_t{18446744073709551615ull})},
      {ValueType::Float, "2,5", Value(2.5f)},
      {ValueType::Float, "2.5", Value(2.5f)},
      {ValueType::Double, "-0,125", Value(-0.125)},
      {ValueType::Double, "1,2.3", std::nullopt},
      {ValueType::Float, ",", std::nullopt},
      {ValueType::String, "", Value(std::string())},
      {ValueType::Bool, "True", Value(true)},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseValue({c.type}, c.text), c.expected) << c.text;
}

TEST(ConsoleValue, ValuesReadAsTheConsoleShowsThem) {
  EXPECT_EQ(FormatValue(Value(true)), "True");
  EXPECT_EQ(FormatValue(Value(2.5f)), "2.5");
  EXPECT_EQ(FormatValue(Value(std::monostate{})), "null");
  // Value 4 has a name and reads as High; 5 has none and falls back to its digits. Parsing an
  // unknown name fails.
  const EnumInfo info{{{0, "Low"}, {4, "High"}}};
  EXPECT_EQ(FormatValue(Value(EnumValue{4, &info})), "High");
  EXPECT_EQ(FormatValue(Value(EnumValue{5, &info})), "5");
  EXPECT_EQ(ParseValue({ValueType::Enum, &info}, "High"), Value(EnumValue{4, &info}));
  EXPECT_EQ(ParseValue({ValueType::Enum, &info}, "Medium"), std::nullopt);
}

}  // namespace
}  // namespace com::Quorvane::InGameConsole
