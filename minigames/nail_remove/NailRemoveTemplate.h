#pragma once
// The NailRemove scene as a template: the foot with its ingrown nail (layer 8)
// over the wound (layer 7), the pincher with its bar, the roll-on, the two
// plaster bands, the camera turning with the pincher and the touch area, laid
// out from NailRemoveSettings.
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::NailRemove_Minigame {

engine::GameObject& BuildNailRemove(engine::World& world, const NailRemoveSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab NailRemoveTemplate(NailRemoveSettings settings = {});

}  // namespace MiniGames::NailRemove_Minigame
