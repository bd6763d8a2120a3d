#pragma once
// The toast overlay: a short message over the game ("No video available!").
// Opened on first use and left open; each message replays "Show".
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "screens/overlays/SaltOverlay.h"

class FeedbackUI : public SaltOverlay {
 public:
  // ---- set with the template ----
  engine::Weak<engine::Text> _feedbackText;
  engine::Weak<engine::Animator> _feedbackAnimator;

  FeedbackUI() { _type = MiniGameSystem::UI::OverlayTypes::FeedBackOverlay; }

  void ShowFeedBackText(const std::string& message);

 protected:
  // Also says what the core asks through MiniGameScreens::ShowToast.
  void OnInitialize() override;
  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}

 private:
  void Show(const std::string& message);
};
