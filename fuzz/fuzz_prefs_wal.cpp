// A save with its log and its log's index, whatever their bytes: the input is
// cut in three at its first two "\n---\n" marks, written as prefs.sqlite3,
// prefs.sqlite3-wal and prefs.sqlite3-shm, opened, read, saved over and read again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/FuzzWorld.h"
#include "platform/engine/OwnFile.h"
#include "platform/prefs/SqlitePrefBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir = clinic::fuzz::ScratchDirectory();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry, ec);
  std::string_view rest = clinic::fuzz::AsText(data, size);
  const std::filesystem::path path = dir / "prefs.sqlite3";
  std::string why;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::size_t mark = rest.find("\n---\n");
    const std::string_view part = rest.substr(0, mark);
    rest = mark == std::string_view::npos ? std::string_view() : rest.substr(mark + 5);
    if (!part.empty()) engine::ReplaceOwnFile(path.string() + suffix, part, why);
  }
  {
    engine::SqlitePrefBackend backend(path);
    engine::PrefMap values = backend.Load();
    values.insert_or_assign("__FISHLEVELSAVEKEY__", 1);
    backend.Store(values);
  }
  engine::SqlitePrefBackend(path).Load();
  return 0;
}
