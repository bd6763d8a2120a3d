#pragma once
// The PlasterPuzzle scene as a template: the patient with bandages wound over
// the forearm, each a tube along its path with its rolled-up head, and the new
// T-shirt with its hold input. Every tuning value is in PlasterPuzzleSettings.
#include "minigames/plaster_puzzle/PlasterPuzzleSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::PlasterPuzzle {

// Builds the tree into the world.
engine::GameObject& BuildPlasterPuzzle(engine::World& world, const PlasterPuzzleSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab PlasterPuzzleTemplate(PlasterPuzzleSettings settings = {});

}  // namespace MiniGames::PlasterPuzzle
