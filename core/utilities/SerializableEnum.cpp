/*
 * Turns a stored type name and position back into an enumeration value by finding the type, then
 * indexing its members.
 */
#include "core/utilities/SerializableEnum.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace MiniGameSystem::Utilities {

GameData::EnumValue SerializableEnum::ToEnum() const {
  const GameData::EnumType* type = GameData::EnumType::Find(_type);
  if (!type) {
    engine::Debug::LogError(fmt::format("SerializableEnum: no enumeration named \"{}\"", _type));
    return {};
  }
  const auto& members = type->Members();
  // Position -1, stored by Of for an undefined value, ends here too.
  if (_value < 0 || _value >= static_cast<int>(members.size())) {
    engine::Debug::LogError(fmt::format("SerializableEnum: {} has no member at position {}", type->FullName(), _value));
    return {};
  }
  // The position is not the value: with member values 0, 10 and 20, position 1 gives 10.
  return GameData::EnumValue(*type, members[static_cast<std::size_t>(_value)].value);
}

}  // namespace MiniGameSystem::Utilities
