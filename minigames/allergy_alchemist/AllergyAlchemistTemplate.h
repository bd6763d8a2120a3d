#pragma once
// The AllergyAlchemist scene as a template: the table with its vials and the
// pipette, the patient's paintable back, the second dropper, the doctor's hand,
// the camera and the touch area, laid out from AllergyAlchemistSettings.
#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::AllergyAlchemist_Minigame {

engine::GameObject& BuildAllergyAlchemist(engine::World& world, const AllergyAlchemistSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab AllergyAlchemistTemplate(AllergyAlchemistSettings settings = {});

}  // namespace MiniGames::AllergyAlchemist_Minigame
