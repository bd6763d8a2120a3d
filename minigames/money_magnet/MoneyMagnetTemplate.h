#pragma once
// The MoneyMagnet scene as a template: the magnet with its pick-up field, the
// coin, the wall, the piggy bank, the damage bar under the camera pivot, and
// the chain whose level starts the magnet. Every tuning value is in
// MoneyMagnetSettings.
#include "minigames/money_magnet/MoneyMagnetSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::MoneyMagnet {

// Builds the tree into the world.
engine::GameObject& BuildMoneyMagnet(engine::World& world, const MoneyMagnetSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab MoneyMagnetTemplate(MoneyMagnetSettings settings = {});

}  // namespace MiniGames::MoneyMagnet
