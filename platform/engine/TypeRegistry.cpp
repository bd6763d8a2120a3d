/*
 * Keeps one process-wide map from full type name to its description, filled by Register and read
 * through Find, FindEvent and FindProperty.
 */
#include "platform/engine/TypeRegistry.h"

namespace engine {

const EventInfo* TypeInfo::FindEvent(std::string_view name) const {
  for (auto& e : events)
    if (e.name == name) return &e;
  return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
  for (auto& p : properties)
    if (p.name == name) return &p;
  return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Register(std::string fullName) {
  auto info = std::make_unique<TypeInfo>();
  info->fullName = fullName;
  auto& slot = _types[std::move(fullName)];
  // Replacing an entry frees the old TypeInfo, so pointers Find gave out for that name must not be
  // kept; other entries stay at their address.
  slot = std::move(info);
  return *slot;
}

void TypeRegistry::Unregister(std::string_view fullName) {
  if (auto it = _types.find(fullName); it != _types.end()) _types.erase(it);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
  auto it = _types.find(fullName);
  return it == _types.end() ? nullptr : it->second.get();
}

}  // namespace engine
