#pragma once
// Run-time lookup of game types by full name, with their static events and
// read-only properties: the services layer finds the game's start events this
// way, as it does on the platform the game was written for.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

struct EventInfo {
  std::string name;
  // Adds a handler that ignores the event's arguments.
  std::function<EventToken(std::function<void()>)> add;
  std::function<void(EventToken)> remove;
};

struct PropertyInfo {
  std::string name;
  std::function<std::any()> get;
};

struct TypeInfo {
  std::string fullName;
  std::vector<EventInfo> events;
  std::vector<PropertyInfo> properties;

  const EventInfo* FindEvent(std::string_view name) const;
  const PropertyInfo* FindProperty(std::string_view name) const;

  // Registers a static event of any signature.
  template <typename... Args>
  TypeInfo& Event(std::string name, engine::Event<Args...>& event) {
    events.push_back(EventInfo{
        std::move(name), [&event](std::function<void()> h) { return event.Add([h = std::move(h)](Args...) { h(); }); },
        [&event](EventToken t) { event.Remove(t); }});
    return *this;
  }
  TypeInfo& Property(std::string name, std::function<std::any()> get) {
    properties.push_back(PropertyInfo{std::move(name), std::move(get)});
    return *this;
  }
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  // Registering a name again replaces its entry.
  TypeInfo& Register(std::string fullName);
  const TypeInfo* Find(std::string_view fullName) const;
  // For tests that register stand-in types.
  void Unregister(std::string_view fullName);

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> _types;
};

// Name table of an enumeration: value to name and back, case-sensitive.
template <typename E>
class EnumTable {
 public:
  EnumTable(std::initializer_list<std::pair<E, std::string_view>> entries) : _entries(entries) {}

  std::string_view Name(E value) const {
    for (auto& [v, n] : _entries)
      if (v == value) return n;
    return {};
  }
  std::optional<E> Parse(std::string_view name) const {
    for (auto& [v, n] : _entries)
      if (n == name) return v;
    return std::nullopt;
  }
  bool IsDefined(E value) const { return !Name(value).empty(); }
  std::size_t Count() const { return _entries.size(); }
  const std::vector<std::pair<E, std::string_view>>& Entries() const { return _entries; }

 private:
  std::vector<std::pair<E, std::string_view>> _entries;
};

}  // namespace engine
