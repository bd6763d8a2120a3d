#pragma once
// The NailRepair scene as a template: the toe with its paintable nail, the
// overgrown edge and the dirt, the clipper with its animated blade, the drill
// with its particles, the polish brush with its painter, the camera looking
// down and the touch area, laid out from NailRepairSettings.
#include "minigames/nail_repair/NailRepairSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::NailRepair_Minigame {

engine::GameObject& BuildNailRepair(engine::World& world, const NailRepairSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab NailRepairTemplate(NailRepairSettings settings = {});

}  // namespace MiniGames::NailRepair_Minigame
