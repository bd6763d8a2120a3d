#pragma once
// The StretcherRescue room as a template: the walls with the exit's gap, the
// stretchers with their probe-ray markers (the main one with the patient), the
// doctor and the door beyond the exit, and the camera above, laid out from
// StretcherRescueSettings.
#include "minigames/stretcher_rescue/StretcherRescueSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::StretcherRescue_Minigame {

engine::GameObject& BuildStretcherRescue(engine::World& world, const StretcherRescueSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab StretcherRescueTemplate(StretcherRescueSettings settings = {});

}  // namespace MiniGames::StretcherRescue_Minigame
