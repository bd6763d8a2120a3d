#pragma once
// The game's key-value preferences: typed values by key in memory, written to a
// back end as a whole on Save or Commit.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/PrefBackend.h"

namespace engine {

class PrefStore {
 public:
  // Backed by a fresh MemoryPrefBackend.
  PrefStore();
  // Loads what the back end holds; a null back end means a memory one.
  explicit PrefStore(std::unique_ptr<PrefBackend> backend);

  // A whole number stored as exact numeric text or as an exact real reads as
  // that int (saves of other programs and older versions); a float reads an
  // int. Anything else stored under the key reads as the default, logged once
  // per key, and the back end keeps the stored file aside before the next save.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The game's explicit flush; counted so tests can check when the game saves.
  void Save();
  // The same write for the app's own saves (pause, quit), not counted.
  void Commit();
  int SaveCount() const { return _saveCount; }

  PrefBackend& Backend() const { return *_backend; }
  const PrefMap& Values() const { return _values; }
  // Goes up with every change to the values (setting the value a key holds is
  // none), so a caller can tell that nothing changed without comparing them.
  std::uint64_t ChangeCount() const { return _changes; }

 private:
  void Set(std::string_view key, PrefValue value);
  void Unreadable(std::string_view key, const PrefValue& stored, std::string_view wanted) const;

  std::unique_ptr<PrefBackend> _backend;
  PrefMap _values;
  int _saveCount = 0;
  std::uint64_t _changes = 0;
  mutable std::set<std::string, std::less<>> _unreadableKeys;  // logged once each
};

}  // namespace engine
