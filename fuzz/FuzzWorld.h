#pragma once
// What the fuzz targets share: one world for the whole run (the services read
// their snapshot through it), set up once with the remote-configuration client
// ready, as the game has it when the first values are applied.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {
class World;
}

namespace clinic::fuzz {

engine::World& RemoteConfigWorld();

// A directory of this run's own for the files a target writes, memory-backed
// where there is one: every save syncs, and a disk makes that the whole run.
const std::filesystem::path& ScratchDirectory();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace clinic::fuzz
