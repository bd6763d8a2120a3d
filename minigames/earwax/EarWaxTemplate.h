#pragma once
// The Earwax scene as a template: the ear with its bar, water and wax, the
// spray hand, the cotton bud, the camera on its parent and the touch area,
// laid out from EarWaxSettings.
#include "minigames/earwax/EarWaxSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::Earwax_Minigame {

engine::GameObject& BuildEarWax(engine::World& world, const EarWaxSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab EarWaxTemplate(EarWaxSettings settings = {});

}  // namespace MiniGames::Earwax_Minigame
