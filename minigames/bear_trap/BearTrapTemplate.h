#pragma once
// The game's template: the leg in the trap, the tools and the level entries,
// laid out from one settings record.
#include <string_view>

#include "minigames/bear_trap/BearTrapSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

// What a player sees of the scene: object names and tags.
namespace BearTrapScene {
inline constexpr std::string_view Root = "BearTrap";
inline constexpr std::string_view Camera = "BearTrapCamera";
inline constexpr std::string_view Resolver = "Resolver";
inline constexpr std::string_view ArmHandle = "ArmHandle";
inline constexpr std::string_view RollerParent = "RollerParent";
inline constexpr std::string_view Sock = "Sock";
inline constexpr std::string_view Leg = "Leg";
inline constexpr std::string_view WoundTag = "Wound";
}  // namespace BearTrapScene

engine::GameObject& BuildBearTrap(engine::World& world, const BearTrapSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab BearTrapTemplate(BearTrapSettings settings = {});

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
