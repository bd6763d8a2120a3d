#pragma once
// The StethoscopeMaster scene as a template: the patient in the T-shirt with
// the listening points on the chest, the doctor, the stethoscope with its chest
// piece, compass and bar, the result table, the camera and the touch area, laid
// out from StethoscopeMasterSettings.
#include "minigames/stethoscope_master/StethoscopeMasterSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::StethoscopeMaster_Minigame {

engine::GameObject& BuildStethoscopeMaster(engine::World& world, const StethoscopeMasterSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab StethoscopeMasterTemplate(StethoscopeMasterSettings settings = {});

}  // namespace MiniGames::StethoscopeMaster_Minigame
