#pragma once
// The lice scene as a template: the patient's head with its lice and the hair
// particles, the magnifier and the comb rigs, the camera with its follower
// and touch area, the spotted-lice counter, the two stages and the flow, laid
// out from HeadLouseSettings.
#include "minigames/head_louse/HeadLouseSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::HeadLouse_Minigame {

engine::GameObject& BuildHeadLouse(engine::World& world, const HeadLouseSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab HeadLouseTemplate(HeadLouseSettings settings = {});

}  // namespace MiniGames::HeadLouse_Minigame
