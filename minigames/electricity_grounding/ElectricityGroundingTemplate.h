#pragma once
// The ElectricityGrounding scene as a template: the man with the scan zone and
// the two points, the scanner on its rig, the tool with the two poles and
// their hint arrows, the charge button and display, the camera and the touch
// area, laid out from ElectricityGroundingSettings.
#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::ElectricityGrounding_Minigame {

engine::GameObject& BuildElectricityGrounding(engine::World& world, const ElectricityGroundingSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab ElectricityGroundingTemplate(ElectricityGroundingSettings settings = {});

}  // namespace MiniGames::ElectricityGrounding_Minigame
