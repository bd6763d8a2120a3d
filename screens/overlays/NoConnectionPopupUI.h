#pragma once
// The popup that covers the game while the device has no internet. It pops in
// and out by scaling its content; a close asked for while it is still popping
// in is not announced and plays no pop-out.
#include "core/ui/PopupUI.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class NoConnectionPopupUI : public MiniGameSystem::UI::PopupUI {
 public:
  static constexpr float PopDuration = 0.2f;

  // ---- set with the template ----
  engine::Weak<engine::GameObject> _popupParent;

  NoConnectionPopupUI() { _type = MiniGameSystem::UI::PopupTypes::NoConnectionPopup; }

  // True once the pop-in has finished, until the pop-out has.
  bool IsPoppedIn() const { return _isOpen; }
  engine::Vector3 InitScale() const { return _initScale; }

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override;
  void OnAfterClose() override {}

 private:
  engine::Vector3 _initScale{1.0f};
  bool _isOpen = false;
};
