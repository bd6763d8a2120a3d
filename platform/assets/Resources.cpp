/*
 * Forwards text lookups to the AssetRegistry of a world; the overload without one picks
 * World::Current() at each call.
 */
#include "platform/assets/Resources.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view path) { return LoadText(World::Current(), path); }

std::optional<std::string> Resources::LoadText(World& world, std::string_view path) {
  return world.Get<AssetRegistry>().LoadText(path);
}

}  // namespace engine
