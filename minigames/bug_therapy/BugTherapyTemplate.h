#pragma once
// The BugTherapy scene as a template: the patient set-ups of the three levels,
// the three tools, the camera and its touch area, the doctor and the stage
// icons, laid out from BugTherapySettings.
#include "minigames/bug_therapy/BugTherapySettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::BugTherapy_Minigame {

// Builds the tree into the world.
engine::GameObject& BuildBugTherapy(engine::World& world, const BugTherapySettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab BugTherapyTemplate(BugTherapySettings settings = {});

}  // namespace MiniGames::BugTherapy_Minigame
