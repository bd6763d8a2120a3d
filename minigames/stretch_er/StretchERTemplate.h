#pragma once
// The StretchER corridor as a template: the stretcher with its runner, doctor,
// patient and IV bag, the look-at point and the early trigger ahead, the
// obstacles, serum pick-ups, door and final trigger along the corridor, and
// the camera that follows the run, laid out from StretchERSettings.
#include "minigames/stretch_er/StretchERSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::StretchER_Minigame {

engine::GameObject& BuildStretchER(engine::World& world, const StretchERSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab StretchERTemplate(StretchERSettings settings = {});

}  // namespace MiniGames::StretchER_Minigame
