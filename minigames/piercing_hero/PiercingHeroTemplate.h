#pragma once
// The piercing scene as a template: the default and the rewarded patient, each
// with three rings, a stick and a band-aid; the red skin, the roll-on, the
// camera with its touch area; laid out from PiercingHeroSettings.
#include "minigames/piercing_hero/PiercingHeroSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::PiercingHero_Minigame {

engine::GameObject& BuildPiercingHero(engine::World& world, const PiercingHeroSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab PiercingHeroTemplate(PiercingHeroSettings settings = {});

}  // namespace MiniGames::PiercingHero_Minigame
