/*
 * Converts between the text of the console's editors and typed values, in both directions.
 * ParseValue picks a parser from the TypeInfo and stores the result as exactly that type's
 * alternative, since FromValue reads it with std::get, which throws on another; FormatValue goes
 * back by visiting the alternative held. Enumerations are looked up in the EnumInfo that the value
 * carries along.
 */
#include "debug_console/bind/ConsoleValue.h"

#include <fmt/format.h>
#include <charconv>

namespace com::Quorvane::InGameConsole {

const std::string* EnumInfo::NameOf(std::int64_t value) const {
  // The returned pointer is into values, so it holds only while that vector is unchanged.
  for (const auto& [v, name] : values)
    if (v == value) return &name;
  return nullptr;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
  for (const auto& [v, n] : values)
    if (n == name) return v;
  return std::nullopt;
}

namespace {

template <typename T>
std::optional<Value> ParseWhole(std::string_view text) {
  T out{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Both tests are needed: "12a" parses as 12 without an error but stops before the end, while
  // "2147483648" as Int is out of range.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return Value(std::in_place_type<T>, out);
}

template <typename T>
std::optional<Value> ParseDecimal(std::string_view text) {
  std::string normalised(text);
  // A comma becomes the decimal point, never a thousands separator: "1,234" is 1.234, and "1,2,3"
  // fails at the second point.
  for (char& c : normalised)
    if (c == ',') c = '.';
  // from_chars takes neither a leading '+' nor "inf"/"nan" spelled as the editors never type them.
  T out{};
  const char* begin = normalised.data();
  const char* end = begin + normalised.size();
  // The fixed format takes no exponent, so "1e3" stops at the e and is refused.
  const auto [ptr, ec] = std::from_chars(begin, end, out, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return Value(std::in_place_type<T>, out);
}

}  // namespace

std::optional<Value> ParseValue(const TypeInfo& type, std::string_view text) {
  switch (type.type) {
    case ValueType::Bool:
      if (text == "True" || text == "true") return Value(true);
      if (text == "False" || text == "false") return Value(false);
      return std::nullopt;
    case ValueType::Int:
      return ParseWhole<std::int32_t>(text);
    case ValueType::UInt:
      return ParseWhole<std::uint32_t>(text);
    case ValueType::Long:
      return ParseWhole<std::int64_t>(text);
    case ValueType::ULong:
      return ParseWhole<std::uint64_t>(text);
    case ValueType::Float:
      return ParseDecimal<float>(text);
    case ValueType::Double:
      return ParseDecimal<double>(text);
    case ValueType::String:
      return Value(std::string(text));
    case ValueType::Enum: {
      if (!type.enumInfo) return std::nullopt;
      const auto v = type.enumInfo->ValueOf(text);
      if (!v) return std::nullopt;
      return Value(EnumValue{*v, type.enumInfo});
    }
    case ValueType::Other:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string FormatValue(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return "null";
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, EnumValue>) {
          // A value without a name prints as its number, which ParseValue, taking enumerations by
          // name only, does not read back.
          if (v.info)
            if (const std::string* name = v.info->NameOf(v.value)) return *name;
          return fmt::format("{}", v.value);
        } else
          return fmt::format("{}", v);
      },
      value);
}

}  // namespace com::Quorvane::InGameConsole
