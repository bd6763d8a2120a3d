#pragma once
// The game's template: the patient with the electrode points, the electrodes on
// their cables, the treadmill, the monitor and the tap bar.
#include <string>
#include <string_view>

#include "minigames/ekg_test/EKGTestSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

// What a player sees of the scene: object names.
namespace EKGTestScene {
inline constexpr std::string_view Root = "EKGTest";
inline constexpr std::string_view Camera = "EKGTestCamera";
inline constexpr std::string_view TapPrompt = "TapPrompt";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Bar = "TapBar";
inline constexpr std::string_view Monitor = "Monitor";
inline constexpr std::string_view Trace = "Trace";
// "Electrode_Red", "Point_Red", ...
std::string ElectrodeName(ElectrodeColor color);
std::string PointName(ElectrodeColor color);
}  // namespace EKGTestScene

engine::GameObject& BuildEKGTest(engine::World& world, const EKGTestSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab EKGTestTemplate(EKGTestSettings settings = {});

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
