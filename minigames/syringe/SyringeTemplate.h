#pragma once
// The Syringe scene as a template: the syringe between the two hands, the
// flick gauge with its swinging arrow and the air bar, the capsule with its
// tap bar, and the chain that plays the four stages. Every tuning value is in
// SyringeSettings.
#include "minigames/syringe/SyringeSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::Syringe {

// Builds the tree into the world.
engine::GameObject& BuildSyringe(engine::World& world, const SyringeSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab SyringeTemplate(SyringeSettings settings = {});

}  // namespace MiniGames::Syringe
