#pragma once
// The templates of the two second-chance popups and of their content variants:
// objects, the animator controller with its countdown, the two buttons.
#include <string_view>

#include "platform/engine/Prefab.h"

namespace engine {
class AssetRegistry;
}

namespace MiniGameSystem::UI::Templates {

inline constexpr std::string_view SecondChanceRetryPopupAddress = "UI/SecondChanceRetryPopup";
inline constexpr std::string_view SecondChanceSkipPopupAddress = "UI/SecondChanceSkipPopup";
inline constexpr std::string_view RewardedOptionRetryAddress = "UI/SecondChance/RewardedOptionRetryUI";
inline constexpr std::string_view RewardedOptionSkipAddress = "UI/SecondChance/RewardedOptionSkipUI";

// Clip lengths of the content's animator, in seconds. The buttons arm at the end
// of the opening ("OnEnableFinished"), the countdown follows and declines at its
// end ("CountdownEnded"), and the closing clip reports at its end ("OnDisableFinished").
struct SecondChanceTiming {
  float open = 0.5f;
  // Added before the buttons arm when the remote switch asks for the delay.
  float delay = 1.5f;
  float countdown = 5.0f;
  float close = 0.4f;
};

engine::Prefab RewardedOptionRetryUITemplate(SecondChanceTiming timing = {});
engine::Prefab RewardedOptionSkipUITemplate(SecondChanceTiming timing = {});
// The popup shells, holding the given content template.
engine::Prefab SecondChanceRetryPopupTemplate(engine::Prefab content);
engine::Prefab SecondChanceSkipPopupTemplate(engine::Prefab content);

void RegisterSecondChanceTemplates(engine::AssetRegistry& assets);

}  // namespace MiniGameSystem::UI::Templates
