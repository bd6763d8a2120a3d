#pragma once
// Names of the game's enumerations, and enumeration values carried together with
// their type: the game passes such values where the enumeration is chosen by data
// (character slots, scene fields stored as type name and position).
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/TypeRegistry.h"

namespace MiniGameSystem::GameData {

// Specialise for every enumeration that is named at run time:
//   static const engine::EnumTable<E>& Table();
//   static constexpr std::string_view FullName = "Namespace.Type";
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumInfo<E>::Table() } -> std::same_as<const engine::EnumTable<E>&>;
  { EnumInfo<E>::FullName } -> std::convertible_to<std::string_view>;
};

// The member name, empty for a value the enumeration does not define.
template <NamedEnum E>
std::string_view ToString(E value) {
  return EnumInfo<E>::Table().Name(value);
}

// Exact, case-sensitive member name; nothing else (no numbers, no blanks).
template <NamedEnum E>
std::optional<E> TryParse(std::string_view name) {
  return EnumInfo<E>::Table().Parse(name);
}

// An enumeration type known by its full name, with its members in ascending order of value.
class EnumType {
 public:
  struct Member {
    int value;
    std::string name;
  };

  const std::string& FullName() const { return _fullName; }
  // The name after the last '.' or '+'.
  std::string_view Name() const;
  const std::vector<Member>& Members() const { return _members; }
  std::string_view NameOf(int value) const;

  // Registered types only; a type registers the first time Of<E>() is asked for it.
  static const EnumType* Find(std::string_view fullName);

  template <NamedEnum E>
  static const EnumType& Of() {
    static const EnumType& type = Register<E>();
    return type;
  }

 private:
  template <NamedEnum E>
  static const EnumType& Register() {
    std::vector<Member> members;
    for (auto& [value, name] : EnumInfo<E>::Table().Entries())
      members.push_back(Member{static_cast<int>(value), std::string(name)});
    return Add(std::string(EnumInfo<E>::FullName), std::move(members));
  }
  static const EnumType& Add(std::string fullName, std::vector<Member> members);

  std::string _fullName;
  std::vector<Member> _members;
};

// One value of some named enumeration, or none.
class EnumValue {
 public:
  EnumValue() = default;
  template <NamedEnum E>
  EnumValue(E value) : _type(&EnumType::Of<E>()), _value(static_cast<int>(value)) {}  // NOLINT: a boxing conversion
  EnumValue(const EnumType& type, int value) : _type(&type), _value(value) {}

  bool HasValue() const { return _type != nullptr; }
  const EnumType* Type() const { return _type; }
  int Value() const { return _value; }

  template <NamedEnum E>
  bool Is() const {
    return _type == &EnumType::Of<E>();
  }
  template <NamedEnum E>
  std::optional<E> As() const {
    if (!Is<E>()) return std::nullopt;
    return static_cast<E>(_value);
  }

  // "Type.Member", or "None" for no value.
  std::string ToString() const;

  // Same enumeration type and same value.
  bool operator==(const EnumValue& other) const { return _type == other._type && (!_type || _value == other._value); }

 private:
  const EnumType* _type = nullptr;
  int _value = 0;
};

}  // namespace MiniGameSystem::GameData
