#pragma once
// An enumeration value stored the way a scene stores it: the enumeration's full type
// name and the value's position among its members in ascending order. Lets a scene
// field hold a value of an enumeration chosen in the scene.
#include <string>
#include <utility>

#include "core/config/EnumInfo.h"

namespace MiniGameSystem::Utilities {

class SerializableEnum {
 public:
  // Editor annotation naming the field that holds the enumeration type.
  class SerializableEnumAttribute {
   public:
    explicit SerializableEnumAttribute(std::string targetField) : _fieldName(std::move(targetField)) {}
    const std::string& FieldName() const { return _fieldName; }

   private:
    std::string _fieldName;
  };

  SerializableEnum() = default;
  SerializableEnum(std::string type, int value) : _value(value), _type(std::move(type)) {}

  // The stored form of a value; a value the enumeration does not define is stored at position -1.
  template <GameData::NamedEnum E>
  static SerializableEnum Of(E value) {
    const GameData::EnumType& type = GameData::EnumType::Of<E>();
    int position = -1;
    const auto& members = type.Members();
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i].value == static_cast<int>(value)) position = static_cast<int>(i);
    return SerializableEnum(type.FullName(), position);
  }

  int Value() const { return _value; }
  const std::string& Type() const { return _type; }

  // The member at position _value of the type named _type. An unknown type or a position
  // outside the members is logged and gives no value.
  GameData::EnumValue ToEnum() const;

 private:
  int _value = 0;
  std::string _type;
};

}  // namespace MiniGameSystem::Utilities
