#pragma once
// The game's template: the operating scene and its level entries, laid out from
// one settings record and registered under the address of its kind.
#include <string_view>

#include "minigames/asist_the_surgeon/AsistTheSurgeonSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class AssetRegistry;
class GameObject;
class World;
}  // namespace engine

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

inline constexpr std::string_view AsistTheSurgeonTemplateAddress = "MiniGames/AsistTheSurgeon";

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

// Builds the tree into the world; the root is left inactive, as the host
// activates a mini-game itself.
engine::GameObject& BuildAsistTheSurgeon(engine::World& world, const AsistTheSurgeonSettings& settings);

engine::Prefab AsistTheSurgeonPrefab(AsistTheSurgeonSettings settings = {});

// Registers the template at AsistTheSurgeonTemplateAddress.
void RegisterAsistTheSurgeonTemplate(engine::AssetRegistry& assets, AsistTheSurgeonSettings settings = {});

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
