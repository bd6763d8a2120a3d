#pragma once
// The microscope scene as a template: the slide with its stages of bacteria,
// the boss with its hit points and health bar, the camera, and the links from
// each stage's end to the next stage, from the last to the boss and from the
// boss's death to the win, laid out from MicroscopeTapSettings.
#include "minigames/microscope_tap/MicroscopeTapSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::MicroscopeTap_Minigame {

engine::GameObject& BuildMicroscopeTap(engine::World& world, const MicroscopeTapSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab MicroscopeTapTemplate(MicroscopeTapSettings settings = {});

}  // namespace MiniGames::MicroscopeTap_Minigame
