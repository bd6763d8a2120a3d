#pragma once
// The screen templates of the game by address: the game panel, the level-end
// popup with its content variants, the transitions.
#include <string_view>

#include "platform/engine/Prefab.h"

namespace engine {
class AssetRegistry;
}

namespace MiniGameSystem::UI::Templates {

inline constexpr std::string_view GamePanelAddress = "UI/GamePanel";
inline constexpr std::string_view LevelCompletePopupAddress = "UI/LevelCompletePopup";
inline constexpr std::string_view LevelCompleteVariantAddress = "UI/LevelEnd/LevelCompletePopupUIVariant";
inline constexpr std::string_view X3CollectVariantAddress = "UI/LevelEnd/x3CollectPopupUIVariant";
inline constexpr std::string_view PrimarySetParticlesAddress = "UI/Transitions/PrimarySetParticles";
inline constexpr std::string_view SecondarySetParticlesAddress = "UI/Transitions/SecondarySetParticles";
inline constexpr std::string_view AlphaTransitionAddress = "UI/Transitions/AlphaTransition";

void RegisterScreenTemplates(engine::AssetRegistry& assets);

}  // namespace MiniGameSystem::UI::Templates
