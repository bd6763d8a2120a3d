#pragma once
// The FixMyVaricosis scene as a template: the leg with its hairs and veins, the
// two shaver looks, the needle, the camera and its touch area, laid out from
// FixMyVaricosisSettings.
#include "minigames/fix_my_varicosis/FixMyVaricosisSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::FixMyVaricosis_Minigame {

engine::GameObject& BuildFixMyVaricosis(engine::World& world, const FixMyVaricosisSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab FixMyVaricosisTemplate(FixMyVaricosisSettings settings = {});

}  // namespace MiniGames::FixMyVaricosis_Minigame
