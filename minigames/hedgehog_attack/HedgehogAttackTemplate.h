#pragma once
// The HedgehogAttack scene as a template: the patient's back with the spines,
// the wound and its bubble points, the hedgehog, the vacuum hand, the spray,
// the plaster, the camera with its intro and followers, and the touch area,
// laid out from HedgehogAttackSettings.
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::HedgehogAttack_Minigame {

engine::GameObject& BuildHedgehogAttack(engine::World& world, const HedgehogAttackSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab HedgehogAttackTemplate(HedgehogAttackSettings settings = {});

}  // namespace MiniGames::HedgehogAttack_Minigame
