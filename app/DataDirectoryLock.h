#pragma once
// An advisory lock on the data directory, held while a game runs in it: a second
// instance on the same directory would overwrite the first one's saves with its
// own (the level going backwards), so it refuses to start instead.
#include <filesystem>
#include <optional>
#include <string>

namespace clinic {

class DataDirectoryLock {
 public:
  static constexpr const char* FileName = "clinic.lock";

  // Takes the lock, writing this process's id into the lock file; none, with
  // `why` naming the directory and the holder, when another process holds it.
  static std::optional<DataDirectoryLock> Take(const std::filesystem::path& dataDir, std::string& why);

  DataDirectoryLock(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
  ~DataDirectoryLock();

 private:
  explicit DataDirectoryLock(int fd) : _fd(fd) {}
  int _fd = -1;
};

}  // namespace clinic
