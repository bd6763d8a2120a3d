/*
 * Keeps a process-wide registry of enumeration types by full name and turns stored numbers back
 * into member names. Add, reached through EnumType::Of, fills it and Find reads it, both under one
 * mutex. Entries are not removed or changed once added, so the references and pointers handed out
 * stay valid after the lock is released.
 */
#include "core/config/EnumInfo.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include <fmt/format.h>

namespace MiniGameSystem::GameData {

namespace {
// Enumeration types are process-wide facts of the program, not world state; other
// threads (the debug console) may look them up.
std::map<std::string, std::unique_ptr<EnumType>, std::less<>>& Types() {
  static std::map<std::string, std::unique_ptr<EnumType>, std::less<>> types;
  return types;
}
std::mutex& TypesMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

std::string_view EnumType::Name() const {
  const std::string_view full = _fullName;
  // "MiniGameSystem.GameData.FeedbackType" gives "FeedbackType"; a name with neither separator is
  // returned whole.
  const auto cut = full.find_last_of(".+");
  return cut == std::string_view::npos ? full : full.substr(cut + 1);
}

std::string_view EnumType::NameOf(int value) const {
  for (const Member& m : _members)
    if (m.value == value) return m.name;
  return {};
}

const EnumType* EnumType::Find(std::string_view fullName) {
  std::lock_guard lock(TypesMutex());
  auto& types = Types();
  auto it = types.find(fullName);
  return it == types.end() ? nullptr : it->second.get();
}

const EnumType& EnumType::Add(std::string fullName, std::vector<Member> members) {
  std::lock_guard lock(TypesMutex());
  auto& types = Types();
  // The first registration wins and the new members are dropped. EnumValue compares types by
  // address, so one name must keep one object.
  if (auto it = types.find(fullName); it != types.end()) return *it->second;
  // Stable, so of several names for one value NameOf finds the one listed first.
  std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.value < b.value; });
  auto type = std::make_unique<EnumType>();
  type->_fullName = fullName;
  type->_members = std::move(members);
  return *types.emplace(std::move(fullName), std::move(type)).first->second;
}

std::string EnumValue::ToString() const {
  if (!_type) return "None";
  const std::string_view name = _type->NameOf(_value);
  // An undefined value still prints: 7 as a FeedbackType gives "FeedbackType.7".
  if (name.empty()) return fmt::format("{}.{}", _type->Name(), _value);
  return fmt::format("{}.{}", _type->Name(), name);
}

}  // namespace MiniGameSystem::GameData
