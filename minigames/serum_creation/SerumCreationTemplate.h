#pragma once
// The serum mixing as a template: the camera with its two places, the table
// with the bottles, the serum container, the trash bin and the syringe, and
// the doctor and the patient, laid out from SerumCreationSettings.
#include "minigames/serum_creation/SerumCreationSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::SerumCreation_Minigame {

engine::GameObject& BuildSerumCreation(engine::World& world, const SerumCreationSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab SerumCreationTemplate(SerumCreationSettings settings = {});

}  // namespace MiniGames::SerumCreation_Minigame
