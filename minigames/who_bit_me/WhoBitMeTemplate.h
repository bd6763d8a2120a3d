#pragma once
// The WhoBitMe scene as a template: the camera with its touch area, the stage
// panel and the epipen's charge bar on the canvas, and one level set-up per
// variant (the patient with the arm's bite, the neck's bites and the leg; the
// suction cup, the salve and the epipen), laid out from WhoBitMeSettings.
#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::WhoBitMe_Minigame {

engine::GameObject& BuildWhoBitMe(engine::World& world, const WhoBitMeSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab WhoBitMeTemplate(WhoBitMeSettings settings = {});

}  // namespace MiniGames::WhoBitMe_Minigame
