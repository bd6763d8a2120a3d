/*
 * Wraps a POSIX file descriptor in a movable owner and builds whole-file reading and replacing on
 * top of it. Open accepts only regular files and reports a refusal or failure as text in why.
 * ReadOwnFile limits how much it takes into memory, and ReplaceOwnFile writes a temporary file and
 * renames it over the target. A descriptor of -1 means nothing is open.
 */
#include "platform/engine/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::string ErrnoText(int error) {
  // ELOOP is what a refused symlink gives; its own text speaks of link levels.
  if (error == ELOOP) return "it is a symbolic link";
  return std::strerror(error);
}

}  // namespace

// The source is left at -1, so only one of the two closes the descriptor.
OwnFile::OwnFile(OwnFile&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

OwnFile& OwnFile::operator=(OwnFile&& other) noexcept {
  if (this != &other) {
    Close();
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

OwnFile::~OwnFile() { Close(); }

void OwnFile::Close() {
  if (_fd >= 0) ::close(_fd);
  // The system may reuse a closed number, so it is forgotten here and a second Close does nothing.
  _fd = -1;
}

OwnFile OwnFile::Open(const std::filesystem::path& path, Mode mode, std::string& why, Links links) {
  // Non-blocking, so opening a FIFO returns at once and is refused below.
  int flags = O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
  switch (mode) {
    case Mode::Read:
      flags |= O_RDONLY;
      break;
    case Mode::Append:
      flags |= O_RDWR | O_APPEND | O_CREAT;  // readable, to look at what it ends with
      break;
    case Mode::ReadWrite:
      flags |= O_RDWR | O_CREAT;
      break;
  }
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    why = ErrnoText(errno);
    return {};
  }
  // From here on the owner closes the descriptor on every early return.
  OwnFile file(fd);
  struct stat info {};
  // Asks the open descriptor, not the path, so the answer concerns the file actually opened.
  if (::fstat(fd, &info) != 0) {
    why = ErrnoText(errno);
    return {};
  }
  if (!S_ISREG(info.st_mode)) {
    why = "it is not a regular file";
    errno = EINVAL;
    return {};
  }
  // Reads and writes of a regular file block as usual from here on.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return file;
}

bool OwnFile::Write(std::string_view text) {
  while (!text.empty()) {
    // write may take only part of the text: with 10 bytes given and 4 accepted, the loop goes on
    // with the last 6.
    const ssize_t n = ::write(_fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool OwnFile::Sync() { return _fd >= 0 && ::fsync(_fd) == 0; }

std::size_t OwnFile::Size() const {
  struct stat info {};
  if (_fd < 0 || ::fstat(_fd, &info) != 0 || info.st_size < 0) return 0;
  return static_cast<std::size_t>(info.st_size);
}

std::optional<std::string> ReadOwnFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& why,
                                       Links links) {
  OwnFile file = OwnFile::Open(path, OwnFile::Mode::Read, why, links);
  if (!file.IsOpen()) return std::nullopt;
  const auto tooLarge = [&] {
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  };
  // Refuses an oversized file before reading any of it; exactly maxBytes is still accepted.
  if (file.Size() > maxBytes) return tooLarge();
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.Fd(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = ErrnoText(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    // The size may have grown since it was checked.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

bool ReplaceOwnFile(const std::filesystem::path& path, std::string_view content, std::string& why) {
  // The temporary file sits beside the target because rename cannot cross file systems.
  std::string pattern = path.string() + ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    why = ErrnoText(errno);
    return false;
  }
  const std::filesystem::path temporary = pattern;
  bool ok;
  {
    OwnFile file(fd);
    ::fchmod(fd, 0644);
    // Synced before the rename, so the target name does not come to point at data still unwritten.
    ok = file.Write(content) && file.Sync();
    if (!ok) why = ErrnoText(errno);
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    why = ErrnoText(errno);
    ok = false;
  }
  // On failure the temporary file is removed and the old target stays as it was.
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace engine
