#pragma once
// The TattooCleaning scene as a template: the patient's arm with the tattoo,
// its foam and foam points, the spray, the gloved hand, the laser eraser, the
// camera with its follower and the touch area, laid out from
// TattooCleaningSettings.
#include "minigames/tattoo_cleaning/TattooCleaningSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::TattooCleaning_Minigame {

engine::GameObject& BuildTattooCleaning(engine::World& world, const TattooCleaningSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab TattooCleaningTemplate(TattooCleaningSettings settings = {});

}  // namespace MiniGames::TattooCleaning_Minigame
