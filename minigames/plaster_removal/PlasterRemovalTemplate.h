#pragma once
// The PlasterRemoval scene as a template: the patient with the cast and its
// pieces, the cut areas with their points, the saw and the hammer in their
// rigs, the tool looks on the table and in the hand, the camera and the touch
// area, laid out from PlasterRemovalSettings.
#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::PlasterRemoval_Minigame {

engine::GameObject& BuildPlasterRemoval(engine::World& world, const PlasterRemovalSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab PlasterRemovalTemplate(PlasterRemovalSettings settings = {});

}  // namespace MiniGames::PlasterRemoval_Minigame
