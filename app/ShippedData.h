#pragma once
// The files shipped with the game (text resources, the sample remote
// configurations, the pixel page) sit in share/clinic beside the executable's
// folder: <prefix>/bin/clinic reads <prefix>/share/clinic, and a build tree
// links its share/clinic to the source tree's data/.
#include <filesystem>
#include <optional>

namespace clinic {

// share/clinic in the executable's folder or one of its first few parents; none when not found.
std::optional<std::filesystem::path> ShippedDataDir();

// The same search from a given executable path.
std::optional<std::filesystem::path> ShippedDataDirFor(const std::filesystem::path& executable);

}  // namespace clinic
