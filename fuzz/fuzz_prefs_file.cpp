// The saved preferences file as found on disk: opened, read, read through the
// game's getters and saved over, as a start and the first save do.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "fuzz/FuzzWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ignored;
  std::filesystem::remove_all(clinic::fuzz::ScratchDirectory(), ignored);
  std::filesystem::create_directories(clinic::fuzz::ScratchDirectory());
  const std::filesystem::path path = clinic::fuzz::ScratchDirectory() / "prefs.sqlite3";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::PrefStore prefs(std::make_unique<engine::SqlitePrefBackend>(path));
  for (const auto& [key, value] : prefs.Values()) {
    prefs.GetInt(key);
    prefs.GetFloat(key);
    prefs.GetString(key);
  }
  prefs.SetInt("__FISHLEVELSAVEKEY__", prefs.GetInt("__FISHLEVELSAVEKEY__") + 0);
  prefs.Save();
  return 0;
}
