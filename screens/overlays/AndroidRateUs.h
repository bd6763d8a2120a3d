#pragma once
// The rate-us overlay: "Rate" sends the player to the store's in-app review,
// "No thanks" dismisses it. Only the first press counts; the overlay closes
// itself when its closing animation reports "Finished".
#include <string>
#include <string_view>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "screens/overlays/SaltOverlay.h"

class AndroidRateUs : public SaltOverlay {
 public:
  static constexpr std::string_view RatedKey = "__RATEUSANDROID__";

  // ---- set with the template ----
  engine::Weak<engine::Animator> _animator;
  engine::Weak<MiniGameSystem::Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Weak<engine::Button> _noThanksButton;
  engine::Weak<engine::Button> _rateButton;

  AndroidRateUs() { _type = MiniGameSystem::UI::OverlayTypes::AndroidRateUsOverlayUI; }

  // The buttons act only while true: from the end of the opening to the first press.
  bool ButtonsEnabled() const { return _enabled; }

  void OnRateUsClicked();
  void OnNoThanksClicked();

 protected:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override {}

 private:
  void Listen(bool listen);
  void AnimEventTriggerDetectorOnAnimEventOccured(const std::string& name);

  bool _enabled = false;
};
