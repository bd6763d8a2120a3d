#pragma once
// How a mini-game's template becomes an asset: the builder lays out the tree,
// the wrapper leaves its root inactive (the host activates a mini-game itself)
// and registers it at the address its MiniGameTypes value names.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "platform/engine/Prefab.h"

namespace engine {
class AssetRegistry;
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::Common {

// "MiniGames/<kind>": where the main scene's template list looks for a kind.
std::string MiniGameTemplateAddress(MiniGameSystem::GameData::MiniGameTypes type);

// "Level_<id>": the object of the template that holds the variant a level id plays.
std::string VariantObjectName(std::string_view levelId);

using TemplateBuilder = std::function<engine::GameObject&(engine::World&)>;

// The template of a kind, named after it; the built root is made inactive.
engine::Prefab MiniGameTemplate(MiniGameSystem::GameData::MiniGameTypes type, TemplateBuilder build);

// A template from a builder and its settings, kept by value in the template.
template <typename Settings>
engine::Prefab MiniGameTemplate(MiniGameSystem::GameData::MiniGameTypes type,
                                engine::GameObject& (*build)(engine::World&, const Settings&), Settings settings) {
  return MiniGameTemplate(type, [build, settings = std::move(settings)](engine::World& world) -> engine::GameObject& {
    return build(world, settings);
  });
}

// Registers the template at MiniGameTemplateAddress(type).
void RegisterMiniGameTemplate(engine::AssetRegistry& assets, MiniGameSystem::GameData::MiniGameTypes type,
                              engine::Prefab prefab);

}  // namespace MiniGames::Common
