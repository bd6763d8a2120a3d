#pragma once
// The FeverDrop scene as a template: the feverish woman with her wiped face,
// mouth and eyes, the cold bag, the thermometer and the doctor's pill hand,
// each with its stage, and the chain that plays them. Every tuning value is in
// FeverDropSettings.
#include <string_view>

#include "minigames/fever_drop/FeverDropSettings.h"
#include "platform/engine/Prefab.h"

namespace engine {
class AssetRegistry;
}

namespace MiniGames::FeverDrop {

// Where the app's template list looks for MiniGameTypes::FeverDrop.
inline constexpr std::string_view FeverDropTemplateAddress = "MiniGames/FeverDrop";

// The template; its root is inactive until the host activates the game.
engine::Prefab FeverDropTemplate(FeverDropSettings settings = {});

void RegisterFeverDropTemplate(engine::AssetRegistry& assets, FeverDropSettings settings = {});

}  // namespace MiniGames::FeverDrop
