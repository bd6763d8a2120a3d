#pragma once
// The HairImplant scene as a template: the patient's head with its two
// plasters, the bald patch and the hair patch with their counters, the roll-on,
// the laser hair tool, the camera with its follower and the touch area, laid out
// from HairImplantSettings.
#include "minigames/hair_implant/HairImplantSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::HairImplant_Minigame {

engine::GameObject& BuildHairImplant(engine::World& world, const HairImplantSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab HairImplantTemplate(HairImplantSettings settings = {});

}  // namespace MiniGames::HairImplant_Minigame
