#pragma once
// The ToothRepair scene as a template: the boxer's mouth in its normal and its
// rewarded set-up (gaps, implant tray, tartar stones, gums, brush), the shared
// scaler, the camera and the tools' touch area, laid out from ToothRepairSettings.
#include "minigames/tooth_repair/ToothRepairSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::ToothRepair_Minigame {

engine::GameObject& BuildToothRepair(engine::World& world, const ToothRepairSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab ToothRepairTemplate(ToothRepairSettings settings = {});

}  // namespace MiniGames::ToothRepair_Minigame
