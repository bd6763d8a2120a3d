#pragma once
// The overlays the UI manager opens by type; any number may be open together.
#include <string_view>

namespace MiniGameSystem::UI {

enum class OverlayTypes : int {
  Floating3DRewardedPrimaryMoneyOverlayUI = 0,
  Floating3DRewardedSecondaryMoneyOverlayUI = 1,
  AndroidRateUsOverlayUI = 2,
  MiniGameDescriptionOverlayUI = 3,
  TutorialHandOverlayUI = 4,
  FeedBackOverlay = 5,
  ChestKeySystemOverlayUI = 6,
};

std::string_view ToString(OverlayTypes type);

}  // namespace MiniGameSystem::UI
