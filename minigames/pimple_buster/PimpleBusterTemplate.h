#pragma once
// The PimpleBuster scene as a template: the camera and its touch area, the
// patient, the doctor with the two glove looks, the room, the tutorial hand,
// and one level set-up per variant (its pimples and hints, the squeezing tool
// and the cream tube), laid out from PimpleBusterSettings.
#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::PimpleBuster_Minigame {

engine::GameObject& BuildPimpleBuster(engine::World& world, const PimpleBusterSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab PimpleBusterTemplate(PimpleBusterSettings settings = {});

}  // namespace MiniGames::PimpleBuster_Minigame
