#pragma once
// The HyperTension scene as a template: the patient's arm with the cuff, the
// swipe bar and its tutorial hand, the gauge with its needle, target zone and
// progress bar, the pump, the finish animation, the camera and the touch area,
// laid out from HyperTensionSettings.
#include "minigames/hyper_tension/HyperTensionSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::HyperTension_Minigame {

engine::GameObject& BuildHyperTension(engine::World& world, const HyperTensionSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab HyperTensionTemplate(HyperTensionSettings settings = {});

}  // namespace MiniGames::HyperTension_Minigame
