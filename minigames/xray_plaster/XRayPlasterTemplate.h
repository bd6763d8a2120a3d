#pragma once
// The XRayPlaster scene as a template: the two patients with their finished
// plasters, the X-ray device with its bar and tick over the fracture spot, the
// bandage path with its roll, laid bandage and stop points, the camera rig
// and the two touch areas, laid out from XRayPlasterSettings.
#include "minigames/xray_plaster/XRayPlasterSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::XRayPlaster_Minigame {

engine::GameObject& BuildXRayPlaster(engine::World& world, const XRayPlasterSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab XRayPlasterTemplate(XRayPlasterSettings settings = {});

}  // namespace MiniGames::XRayPlaster_Minigame
