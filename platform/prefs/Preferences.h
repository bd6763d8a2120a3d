#pragma once
// Static access to the current world's preference store, the way game code
// reads and writes saved values. A world without an installed store gets a
// memory one on first use.
#include <string>
#include <string_view>

#include "platform/prefs/PrefStore.h"

namespace engine {

class Preferences {
 public:
  static PrefStore& Store();
  // Replaces the current world's store (the app installs a SQLite one at boot).
  static PrefStore& Install(std::unique_ptr<PrefStore> store);

  static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
  static float GetFloat(std::string_view key, float def = 0) { return Store().GetFloat(key, def); }
  static std::string GetString(std::string_view key, std::string_view def = "") { return Store().GetString(key, def); }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Save(); }
};

}  // namespace engine
