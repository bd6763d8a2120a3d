#pragma once
// The one place where the mini-game base and its host reach the screens: the game
// panel's feedback length, the second-chance popup and its two buttons, and the
// overlays opened around a mini-game. Outside the main flow (no UI manager, no
// game panel) each call says so by its result and changes nothing.
#include <functional>
#include <optional>
#include <string>

#include "core/ui/OverlayTypes.h"
#include "core/ui/PopupTypes.h"
#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem {

class MiniGameScreens {
  struct StaticState {
    engine::Event<> WatchRewardedButtonClicked;
    engine::Event<> NoThanksClicked;
    engine::Event<const std::string&> ToastRequested;
    engine::Event<> DescriptionRestartRequested;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  MiniGameScreens() = delete;

  // The second-chance popup's buttons, until that popup exists: the player asked
  // for the ad, or declined (or let the countdown run out).
  static inline engine::Event<>& WatchRewardedButtonClicked = statics->WatchRewardedButtonClicked;
  static inline engine::Event<>& NoThanksClicked = statics->NoThanksClicked;

  // The main flow's UI manager is there to open popups.
  static bool HasUIManager();
  // Seconds of the game panel's positive image-particle feedback; none without a
  // UI manager or a game panel.
  static std::optional<float> PositiveImageParticleFeedbackAnimationLength();
  // Opens the popup with the int as its open argument; false without a UI manager.
  static bool ChangeToPopup(UI::PopupTypes popupType, int parameter);
  // Closes the current popup and then runs onComplete; with no popup open (or no
  // UI manager) onComplete runs at once.
  static void CloseCurrentPopup(const std::function<void()>& onComplete);

  // A short message on the toast overlay ("No video available!"); the toast
  // screen listens, so nothing shows where there is none.
  static inline engine::Event<const std::string&>& ToastRequested = statics->ToastRequested;
  static void ShowToast(const std::string& message);
  // A paused mini-game resumed with its description overlay reopened: the
  // description screen replays the description unless it had ended.
  static inline engine::Event<>& DescriptionRestartRequested = statics->DescriptionRestartRequested;

  static bool IsOverlayOpen(UI::OverlayTypes overlayType);
  static void OpenOverlay(UI::OverlayTypes overlayType);
  // Only an open overlay is closed, so a level without it logs nothing.
  static void CloseOverlay(UI::OverlayTypes overlayType);
};

}  // namespace MiniGameSystem
