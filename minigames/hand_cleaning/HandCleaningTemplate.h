#pragma once
// The HandCleaning scene as a template: the patient's hands with their dirt
// spots and painted grime and foam, the soap hand and dispenser, the water
// stream, the gloves with their tap bar, and the chain that plays the three
// stages. Every tuning value is in HandCleaningSettings.
#include "minigames/hand_cleaning/HandCleaningSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::HandCleaning {

// Builds the tree into the world.
engine::GameObject& BuildHandCleaning(engine::World& world, const HandCleaningSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab HandCleaningTemplate(HandCleaningSettings settings = {});

}  // namespace MiniGames::HandCleaning
