/*
 * Keeps preferences in a map loaded once from the back end, converts values as they are read, and
 * hands the whole map back on each save. Setters and deletes touch only memory and the change
 * count. A value that cannot be read as asked yields the default, but stays in the map and makes
 * the back end keep a copy before its next store.
 */
#include "platform/prefs/PrefStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Text.h"

namespace engine {

namespace {

std::optional<int> ExactInt(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) {
    // -2^31 and 2^31 are exact floats; the range check is done in double.
    const double d = *f;
    // In double the int limit stays exact, so a float of 2^31 is refused; as a float the limit
    // would round up to 2^31 and let it through. 3.0 reads as 3, 3.5 as nothing.
    if (std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int>::min() &&
        d <= std::numeric_limits<int>::max())
      return static_cast<int>(d);
    return std::nullopt;
  }
  const std::string& text = std::get<std::string>(value);
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be the number: "42" passes, while "42 ", "4.2" and digits too large for an
  // int do not.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return parsed;
}

std::optional<float> ExactFloat(const PrefValue& value) {
  if (const float* f = std::get_if<float>(&value)) return *f;
  // Above 2^24 an int may round here: 16777217 reads as 16777216.
  if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
  return std::nullopt;
}

const char* TypeName(const PrefValue& value) {
  // The cases follow the order of types in PrefValue and must change with it.
  switch (value.index()) {
    case 0:
      return "whole number";
    case 1:
      return "real number";
    default:
      return "text";
  }
}

}  // namespace

PrefStore::PrefStore() : PrefStore(std::make_unique<MemoryPrefBackend>()) {}

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : _backend(std::move(backend)) {
  if (!_backend) _backend = std::make_unique<MemoryPrefBackend>();
  _values = _backend->Load();
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  const auto it = _values.find(key);
  if (it != _values.end()) {
    // Stored all the same (-0 over 0 keeps its sign), but no change to count.
    const bool same = it->second == value;
    it->second = std::move(value);
    if (same) return;
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
  ++_changes;
}

void PrefStore::Unreadable(std::string_view key, const PrefValue& stored, std::string_view wanted) const {
  // Only the first failure for a key gets past here, which limits both the warning and the request
  // to the back end.
  if (!_unreadableKeys.emplace(key).second) return;
  // The value is not logged: it is the player's data, and may be long.
  Debug::LogWarningFormat(
      "PrefStore: '{}' holds {} that is not {}; it reads as the default, and what is stored is "
      "kept aside before the next save",
      LoggedText(key), TypeName(stored), wanted);
  _backend->KeepAsideBeforeNextStore(key, fmt::format("'{}' could not be read", LoggedText(key)));
}

int PrefStore::GetInt(std::string_view key, int def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return def;
  if (const std::optional<int> value = ExactInt(it->second)) return *value;
  Unreadable(key, it->second, "a whole number");
  // The default is returned without being stored, so the next save still writes the old value
  // unless the game sets the key.
  return def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return def;
  if (const std::optional<float> value = ExactFloat(it->second)) return *value;
  Unreadable(key, it->second, "a number");
  return def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return std::string(def);
  if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  Unreadable(key, it->second, "text");
  return std::string(def);
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
// The view is copied into a string, which the map can own after the caller's text is gone.
void PrefStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PrefStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefStore::DeleteKey(std::string_view key) {
  const auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  ++_changes;
}

void PrefStore::DeleteAll() {
  // Clearing an empty store is no change; otherwise it counts as one, however many keys go.
  if (_values.empty()) return;
  _values.clear();
  ++_changes;
}

void PrefStore::Save() {
  // Counts requests, so a save whose write fails is included.
  ++_saveCount;
  Commit();
}

// The back end logs its own failures; the values stay here either way.
void PrefStore::Commit() { _backend->Store(_values); }

}  // namespace engine
