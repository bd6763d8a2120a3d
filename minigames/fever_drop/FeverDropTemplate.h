#pragma once
// The FeverDrop scene as a template: the feverish woman with her wiped face,
// mouth and eyes, the cold bag, the thermometer and the doctor's pill hand,
// each with its stage, and the chain that plays them. Every tuning value is in
// FeverDropSettings.
#include "minigames/fever_drop/FeverDropSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::FeverDrop {

// Builds the tree into the world.
engine::GameObject& BuildFeverDrop(engine::World& world, const FeverDropSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab FeverDropTemplate(FeverDropSettings settings = {});

}  // namespace MiniGames::FeverDrop
