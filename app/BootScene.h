#pragma once
// The first scene, built by code: the services facade under its parent, the
// remote-configuration manager, the initializer that starts everything and
// loads the main scene held back, and the loading screen that releases it.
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
};

// Registers the boot scene with the world's SceneManager under BootSceneName.
// The main scene must be registered too: the initializer loads it by name.
void RegisterBootScene(engine::World& world, BootSceneData data);

}  // namespace clinic
