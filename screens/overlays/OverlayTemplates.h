#pragma once
// The templates of the toast, rate-us, description and tutorial-hand overlays and of the
// no-connection popup, by address. Each instance root is a holder object; the
// screen's own object sits in it and its visible content under "Main".
#include <string_view>

#include "platform/engine/Prefab.h"

namespace engine {
class AssetRegistry;
}

namespace MiniGameSystem::UI::Templates {

inline constexpr std::string_view FeedbackOverlayAddress = "UI/Overlays/FeedbackUI";
inline constexpr std::string_view RateUsOverlayAddress = "UI/Overlays/AndroidRateUs";
inline constexpr std::string_view DescriptionOverlayAddress = "UI/Overlays/MiniGameDescriptionOverlayUI";
inline constexpr std::string_view TutorialHandOverlayAddress = "UI/Overlays/TutorialHandOverlayUI";
inline constexpr std::string_view NoConnectionPopupAddress = "UI/Popups/NoConnectionPopupUI";

// Clip lengths, seconds.
struct OverlayTiming {
  float toastShow = 1.5f;
  float rateUsOpen = 0.4f;
  float rateUsClose = 0.3f;
  float descriptionShow = 2.5f;
  float handPress = 0.3f;  // the hand's tap and drag press
};

engine::Prefab FeedbackOverlayTemplate(OverlayTiming timing = {});
engine::Prefab RateUsOverlayTemplate(OverlayTiming timing = {});
engine::Prefab DescriptionOverlayTemplate(OverlayTiming timing = {});
engine::Prefab NoConnectionPopupTemplate();
engine::Prefab TutorialHandOverlayTemplate(OverlayTiming timing = {});

void RegisterOverlayTemplates(engine::AssetRegistry& assets);

}  // namespace MiniGameSystem::UI::Templates
