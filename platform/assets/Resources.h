#pragma once
// Text resources by path, read through the current world's asset registry
// (in-memory texts first, then files under its resource root).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class World;

class Resources {
 public:
  // "InGameConsole/Config" reads "<root>/InGameConsole/Config.json" or ".txt".
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::string> LoadText(World& world, std::string_view path);
};

}  // namespace engine
