#pragma once
// The values a console command passes and shows: the member types the editors
// support, a type-erased value of one of them, and the text forms the editors
// read and the getter row prints. Parsing never throws: text that is not a
// value of the type gives none.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace com::Quorvane::InGameConsole {

enum class ValueType { Bool, Int, UInt, Long, ULong, Float, Double, String, Enum, Other };

// The names of an enumeration, ordered by value.
struct EnumInfo {
  std::vector<std::pair<std::int64_t, std::string>> values;

  // The first name of that value; none for a value without a name of its own.
  const std::string* NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

struct EnumValue {
  std::int64_t value = 0;
  const EnumInfo* info = nullptr;
  bool operator==(const EnumValue& o) const { return value == o.value && info == o.info; }
};

// std::monostate is the null value (a reader of an unsupported type, a getter without a result).
using Value = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                           double, std::string, EnumValue>;

struct TypeInfo {
  ValueType type = ValueType::Other;
  const EnumInfo* enumInfo = nullptr;  // Enum only
};

// An enumeration becomes editable by specialising ConsoleEnum<E> with a
// `static const EnumInfo& Info()` listing its names.
template <typename E>
struct ConsoleEnum;

template <typename T>
concept ConsoleEnumType = std::is_enum_v<T> && requires {
  ConsoleEnum<T>::Info();
};

template <typename T>
TypeInfo TypeOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return {ValueType::Bool};
  else if constexpr (std::is_same_v<U, std::int32_t>)
    return {ValueType::Int};
  else if constexpr (std::is_same_v<U, std::uint32_t>)
    return {ValueType::UInt};
  else if constexpr (std::is_same_v<U, std::int64_t>)
    return {ValueType::Long};
  else if constexpr (std::is_same_v<U, std::uint64_t>)
    return {ValueType::ULong};
  else if constexpr (std::is_same_v<U, float>)
    return {ValueType::Float};
  else if constexpr (std::is_same_v<U, double>)
    return {ValueType::Double};
  else if constexpr (std::is_same_v<U, std::string>)
    return {ValueType::String};
  else if constexpr (ConsoleEnumType<U>)
    return {ValueType::Enum, &ConsoleEnum<U>::Info()};
  else
    return {ValueType::Other};
}

// A member's value as a console value; types without an editor give null.
template <typename T>
Value ToValue(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (ConsoleEnumType<U>)
    return EnumValue{static_cast<std::int64_t>(v), &ConsoleEnum<U>::Info()};
  else if constexpr (std::is_constructible_v<Value, U> && !std::is_same_v<U, std::monostate>)
    return Value(std::in_place_type<U>, v);
  else
    return std::monostate{};
}

// The member type back from a console value of that type (the readers only make such values).
template <typename T>
T FromValue(const Value& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (ConsoleEnumType<U>)
    return static_cast<U>(std::get<EnumValue>(v).value);
  else if constexpr (std::is_constructible_v<Value, U>)
    return std::get<U>(v);
  else
    return U{};
}

// Whole numbers: digits with an optional leading minus, within the type's range.
// Decimals: the same with one fraction part, where ',' is the decimal separator
// as well as '.' ("2,5" is 2.5). Enumerations by name. Empty text is no value.
std::optional<Value> ParseValue(const TypeInfo& type, std::string_view text);

// How a value reads on screen: "True"/"False", numbers in the invariant form,
// enumeration names, "null" for null.
std::string FormatValue(const Value& value);

}  // namespace com::Quorvane::InGameConsole
