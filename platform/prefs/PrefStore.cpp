#include "platform/prefs/PrefStore.h"

namespace engine {

PrefStore::PrefStore() : PrefStore(std::make_unique<MemoryPrefBackend>()) {}

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : _backend(std::move(backend)) {
  if (!_backend) _backend = std::make_unique<MemoryPrefBackend>();
  _values = _backend->Load();
}

template <typename T>
const T* PrefStore::Find(std::string_view key) const {
  const auto it = _values.find(key);
  return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  const auto it = _values.find(key);
  if (it != _values.end()) {
    it->second = std::move(value);
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
}

int PrefStore::GetInt(std::string_view key, int def) const {
  const int* v = Find<int>(key);
  return v ? *v : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  const float* v = Find<float>(key);
  return v ? *v : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(def);
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PrefStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefStore::DeleteKey(std::string_view key) {
  const auto it = _values.find(key);
  if (it != _values.end()) _values.erase(it);
}

void PrefStore::DeleteAll() { _values.clear(); }

void PrefStore::Save() {
  ++_saveCount;
  Commit();
}

// The back end logs its own failures; the values stay here either way.
void PrefStore::Commit() { _backend->Store(_values); }

}  // namespace engine
