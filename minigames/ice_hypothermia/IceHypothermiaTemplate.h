#pragma once
// The IceHypothermia scene as a template: the patient frozen in the ice with
// its five spots and body parts, the torch with its flame, the camera on its
// following rig with the touch area, and the intro animation, laid out from
// IceHypothermiaSettings.
#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::IceHypothermia_Minigame {

engine::GameObject& BuildIceHypothermia(engine::World& world, const IceHypothermiaSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab IceHypothermiaTemplate(IceHypothermiaSettings settings = {});

}  // namespace MiniGames::IceHypothermia_Minigame
