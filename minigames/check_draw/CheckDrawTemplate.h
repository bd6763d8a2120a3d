#pragma once
// The game's template: the doctor, the clipboard, two syringes and the
// ventilator, laid out from one settings record.
#include <string_view>

#include "minigames/check_draw/CheckDrawSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

// What a player sees of the scene: object names.
namespace CheckDrawScene {
inline constexpr std::string_view Root = "CheckDraw";
inline constexpr std::string_view Camera = "CheckDrawCamera";
inline constexpr std::string_view Canvas = "CheckDrawCanvas";
inline constexpr std::string_view HeartRate = "HeartRate";
inline constexpr std::string_view BreathingRate = "BreathingRate";
inline constexpr std::string_view IconHeart = "IconHeart";
inline constexpr std::string_view IconHugs = "IconHugs";
inline constexpr std::string_view Adrenaline = "AdrenalineSyringe";
inline constexpr std::string_view Sedative = "SedativeSyringe";
inline constexpr std::string_view Ventilator = "Ventilator";
inline constexpr std::string_view TapHint = "TapHint";
inline constexpr std::string_view TapAnimator = "TapAnimator";
}  // namespace CheckDrawScene

engine::GameObject& BuildCheckDraw(engine::World& world, const CheckDrawSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab CheckDrawTemplate(CheckDrawSettings settings = {});

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
