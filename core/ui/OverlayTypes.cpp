/*
 * Turns an overlay type into its enumerator name, which UIManager puts into its error messages.
 */
#include "core/ui/OverlayTypes.h"

namespace MiniGameSystem::UI {

std::string_view ToString(OverlayTypes type) {
  switch (type) {
    case OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI:
      return "Floating3DRewardedPrimaryMoneyOverlayUI";
    case OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI:
      return "Floating3DRewardedSecondaryMoneyOverlayUI";
    case OverlayTypes::AndroidRateUsOverlayUI:
      return "AndroidRateUsOverlayUI";
    case OverlayTypes::MiniGameDescriptionOverlayUI:
      return "MiniGameDescriptionOverlayUI";
    case OverlayTypes::TutorialHandOverlayUI:
      return "TutorialHandOverlayUI";
    case OverlayTypes::FeedBackOverlay:
      return "FeedBackOverlay";
    case OverlayTypes::ChestKeySystemOverlayUI:
      return "ChestKeySystemOverlayUI";
  }
  // Reached by a number cast to the type without a matching enumerator, such as 9. The empty view
  // tells UIManager's NameOf to print the number instead.
  return {};
}

}  // namespace MiniGameSystem::UI
