#pragma once
// The first scene, built by code: the services facade under its parent, the
// remote-configuration manager, the initializer that starts everything and
// loads the main scene held back, the pixel page's web view, and the loading
// screen that releases the main scene.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class World;
}

namespace clinic {

inline constexpr std::string_view BootSceneName = "BootScene";

struct BootSceneData {
  // The ad settings file; none: the local defaults.
  std::optional<std::filesystem::path> adSettingsFile;
  // The tracking settings file; none: the local defaults.
  std::optional<std::filesystem::path> trackingSettingsFile;
  // Runs the pixel page from the streaming assets.
  bool startPixelPage = false;
};

// Registers the boot scene with the world's SceneManager under BootSceneName.
// The main scene must be registered too: the initializer loads it by name.
void RegisterBootScene(engine::World& world, BootSceneData data);

}  // namespace clinic
