#pragma once
// What the platform tells of the application (its version) and does for it
// (opening a URL in the system's handler). Nothing leaves the machine: an opened
// URL is recorded and logged, so tests and the console see it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// World service: world.Get<ApplicationState>().
class ApplicationState {
 public:
  explicit ApplicationState(World& world);

  std::string version = "1.0.0";
  std::vector<std::string> openedUrls;
};

class Application {
 public:
  static const std::string& version();
  static void OpenURL(std::string_view url);
};

}  // namespace engine
