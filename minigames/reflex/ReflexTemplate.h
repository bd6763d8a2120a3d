#pragma once
// The Reflex scene as a template: her face and eye with its circles and lids,
// the penlight and its beam, her two legs with a gauge and a hammer each, and
// the chain that plays the eye stage and one hit stage per leg. Every tuning
// value is in ReflexSettings.
#include "minigames/reflex/ReflexSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::Reflex {

// Builds the tree into the world.
engine::GameObject& BuildReflex(engine::World& world, const ReflexSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab ReflexTemplate(ReflexSettings settings = {});

}  // namespace MiniGames::Reflex
