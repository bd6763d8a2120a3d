#pragma once
// The LabColorSort scene as a template: the camera, the tutorial hand and one
// rack of tubes per level set-up, laid out from LabColorSortSettings.
#include "minigames/lab_color_sort/LabColorSortSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::LabColorSort_Minigame {

engine::GameObject& BuildLabColorSort(engine::World& world, const LabColorSortSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab LabColorSortTemplate(LabColorSortSettings settings = {});

}  // namespace MiniGames::LabColorSort_Minigame
