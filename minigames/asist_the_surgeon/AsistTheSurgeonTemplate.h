#pragma once
// The game's template: the operating scene and its level entries, laid out from
// one settings record.
#include <string_view>

#include "minigames/asist_the_surgeon/AsistTheSurgeonSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

// What a player sees of the scene: object names and tags.
namespace AsistTheSurgeonScene {
inline constexpr std::string_view Root = "AsistTheSurgeon";
inline constexpr std::string_view Camera = "AsistTheSurgeonCamera";
inline constexpr std::string_view Canvas = "AsistTheSurgeonCanvas";
inline constexpr std::string_view CountdownBar = "CountdownBar";
inline constexpr std::string_view DropZone = "DropZone";
inline constexpr std::string_view Tray = "Tray";
inline constexpr std::string_view Surgeon = "Surgeon";
inline constexpr std::string_view SpeechBubble = "SpeechBubble";
inline constexpr std::string_view InstrumentTag = "Instrument";
inline constexpr std::string_view RequestIconTag = "RequestIcon";
inline constexpr std::string_view HandToolTag = "HandTool";
}  // namespace AsistTheSurgeonScene

// Builds the tree into the world.
engine::GameObject& BuildAsistTheSurgeon(engine::World& world, const AsistTheSurgeonSettings& settings);

// The template; its root is inactive until the host activates the game.
engine::Prefab AsistTheSurgeonTemplate(AsistTheSurgeonSettings settings = {});

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
