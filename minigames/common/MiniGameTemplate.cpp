/*
 * Turns a mini-game's builder into a prefab and registers it with the asset registry. The address
 * and the prefab's name both come from the same ToString of the kind, so lookup and registration
 * agree only while both go through it.
 */
#include "minigames/common/MiniGameTemplate.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::Common {

namespace GD = MiniGameSystem::GameData;

std::string MiniGameTemplateAddress(GD::MiniGameTypes type) { return "MiniGames/" + std::string(GD::ToString(type)); }

std::string VariantObjectName(std::string_view levelId) { return "Level_" + std::string(levelId); }

engine::Prefab MiniGameTemplate(GD::MiniGameTypes type, TemplateBuilder build) {
  // The builder is moved into the prefab's closure and runs when the prefab is built, not here, so
  // whatever it captures must live that long.
  return engine::Prefab{std::string(GD::ToString(type)),
                        [build = std::move(build)](engine::World& world) -> engine::GameObject& {
                          engine::GameObject& root = build(world);
                          // Nothing of the game wakes before the host activates it.
                          root.SetActive(false);
                          return root;
                        }};
}

void RegisterMiniGameTemplate(engine::AssetRegistry& assets, GD::MiniGameTypes type, engine::Prefab prefab) {
  assets.RegisterPrefab(MiniGameTemplateAddress(type), std::move(prefab));
}

}  // namespace MiniGames::Common
