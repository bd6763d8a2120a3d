#pragma once
// Opening the game's files in its data directory, which may be shared (a
// /tmp directory) or tampered with: a symlink is never followed, only a regular
// file is read or written, reads are capped, and a file is replaced through a
// uniquely named temporary renamed over it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Whether the last part of a path may be a symlink: never for the game's own
// files, allowed for a file the player named on the command line.
enum class Links { Refuse, Follow };

// What the game reads of any one file from outside: settings, pages, resources, caches.
inline constexpr std::size_t OutsideTextMaxBytes = 4u << 20;

// An open regular file, closed with this object.
class OwnFile {
 public:
  enum class Mode { Read, Append, ReadWrite };

  OwnFile() = default;
  OwnFile(OwnFile&& other) noexcept;
  OwnFile& operator=(OwnFile&& other) noexcept;
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;
  ~OwnFile();

  // Append and ReadWrite create the file (0644); `why` says what was refused.
  static OwnFile Open(const std::filesystem::path& path, Mode mode, std::string& why, Links links = Links::Refuse);

  bool IsOpen() const { return _fd >= 0; }
  int Fd() const { return _fd; }
  // All of `text`, retried over short writes; false on any error.
  bool Write(std::string_view text);
  bool Sync();
  // The file's size now, or 0 when it cannot be read.
  std::size_t Size() const;
  void Close();
  // Hands the descriptor over to the caller, who closes it.
  int Release() { return std::exchange(_fd, -1); }

 private:
  friend bool ReplaceOwnFile(const std::filesystem::path&, std::string_view, std::string&);
  explicit OwnFile(int fd) : _fd(fd) {}
  int _fd = -1;
};

// The whole file, or none with `why` set: not there, a symlink (when refused),
// not a regular file (a FIFO, a device, a directory) or larger than `maxBytes`.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& why,
                                       Links links = Links::Refuse);

// Writes `content` to a new uniquely named file beside `path`, syncs it and
// renames it over `path`: a crash leaves the old file or the new one, and a
// symlink at `path` is replaced, not written through.
bool ReplaceOwnFile(const std::filesystem::path& path, std::string_view content, std::string& why);

}  // namespace engine
