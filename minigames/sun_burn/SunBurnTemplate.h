#pragma once
// The sunburn treatment as a template: the game's camera, input and stage bar,
// and one level template per treatment (the patient with the burn, its bar and
// water drops, and the three tools), laid out from SunBurnSettings.
#include "minigames/sun_burn/SunBurnSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::SunBurn_Minigame {

engine::GameObject& BuildSunBurn(engine::World& world, const SunBurnSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab SunBurnTemplate(SunBurnSettings settings = {});

}  // namespace MiniGames::SunBurn_Minigame
