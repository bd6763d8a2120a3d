#include "app/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/OwnFile.h"

namespace clinic {

namespace {

// What the holder wrote: its process id and start time, one line.
std::string Holder(int fd) {
  char text[128] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string_view holder(text, n > 0 ? static_cast<std::size_t>(n) : 0);
  if (const auto end = holder.find('\n'); end != std::string_view::npos) holder = holder.substr(0, end);
  return holder.empty() ? std::string("an unknown process") : std::string(holder);
}

}  // namespace

std::optional<DataDirectoryLock> DataDirectoryLock::Take(const std::filesystem::path& dataDir, std::string& why) {
  const std::filesystem::path path = dataDir / FileName;
  bool writable = true;
  // Never through a symlink: its target would be overwritten with the holder's name.
  std::string refused;
  int fd = engine::OwnFile::Open(path, engine::OwnFile::Mode::ReadWrite, refused).Release();
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A directory that cannot be written cannot be saved to by anyone; a lock
    // file left there still tells instances apart.
    writable = false;
    fd = engine::OwnFile::Open(path, engine::OwnFile::Mode::Read, refused).Release();
    if (fd < 0) {
      engine::Debug::LogWarningFormat("clinic: no lock on the data directory {}: it cannot be written",
                                      dataDir.string());
      return DataDirectoryLock(-1);
    }
  }
  if (fd < 0) {
    why = fmt::format("the lock file {} cannot be opened: {}", path.string(), refused);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    why = error == EWOULDBLOCK
              ? fmt::format("the data directory {} is in use by another instance of the game ({})", dataDir.string(),
                            Holder(fd))
              : fmt::format("the data directory {} cannot be locked: {}", dataDir.string(), std::strerror(error));
    ::close(fd);
    return std::nullopt;
  }
  if (writable) {
    const std::string holder = fmt::format("process {}\n", ::getpid());
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, holder.data(), holder.size(), 0) != static_cast<ssize_t>(holder.size()))
      engine::Debug::LogWarningFormat("clinic: the lock file {} cannot name this process: {}", path.string(),
                                      std::strerror(errno));
  }
  return DataDirectoryLock(fd);
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
  if (this != &other) {
    if (_fd >= 0) ::close(_fd);
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

// Closing the file releases the lock; the file stays, naming the last holder.
DataDirectoryLock::~DataDirectoryLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace clinic
