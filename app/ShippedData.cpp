/*
 * Climbs from the executable's own folder until a share/clinic directory is found, with the
 * running executable's path taken from /proc/self/exe.
 */
#include "app/ShippedData.h"

#include <system_error>

namespace clinic {

namespace {

// bin/ of an installed tree, or a build tree's app/ and tests/<folder>/.
constexpr int kParentsSearched = 3;

}  // namespace

std::optional<std::filesystem::path> ShippedDataDirFor(const std::filesystem::path& executable) {
  std::error_code error;
  std::filesystem::path folder = executable.parent_path();
  // Tries four folders at most: for /a/b/bin/clinic they are /a/b/bin, /a/b, /a and /.
  for (int i = 0; i <= kParentsSearched && !folder.empty(); ++i, folder = folder.parent_path()) {
    const std::filesystem::path candidate = folder / "share" / "clinic";
    if (std::filesystem::is_directory(candidate, error)) return candidate;
    // The root is its own parent, so going on would only try it again.
    if (folder == folder.root_path()) break;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ShippedDataDir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return ShippedDataDirFor(self);
}

}  // namespace clinic
