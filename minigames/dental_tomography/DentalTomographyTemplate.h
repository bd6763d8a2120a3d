#pragma once
// The game's template: the patient in the scanner, its gauges and the teeth of
// each level entry, laid out from one settings record.
#include <string_view>

#include "minigames/dental_tomography/DentalTomographySettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

// What a player sees of the scene: object names and tags.
namespace DentalTomographyScene {
inline constexpr std::string_view Root = "DentalTomography";
inline constexpr std::string_view Camera = "DentalTomographyCamera";
inline constexpr std::string_view DragArea = "DragArea";
inline constexpr std::string_view Device = "TomographyDevice";
inline constexpr std::string_view Head = "ScannerHead";
inline constexpr std::string_view UpperBar = "BarUpper";
inline constexpr std::string_view RightBar = "BarRight";
inline constexpr std::string_view Arrow = "Arrow";
inline constexpr std::string_view Window = "Window";
inline constexpr std::string_view ToothMarkTag = "ToothMark";
}  // namespace DentalTomographyScene

engine::GameObject& BuildDentalTomography(engine::World& world, const DentalTomographySettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab DentalTomographyTemplate(DentalTomographySettings settings = {});

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
