#pragma once
// An overlay that shows one floating 3D element over the level. The overlay's
// own object stays active once initialised; only its element is shown and hidden.
#include "core/ui/OverlayUI.h"
#include "platform/engine/Object.h"
#include "screens/micro_games/floating/Floating3DItemOverlayUIElement.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DItemOverlayUI : public OverlayUI {
 public:
  // ---- set with the template; the first element among the children when left empty ----
  engine::Weak<Floating3DItemOverlayUIElement> _floating3DItemOverlayUiElement;

  Floating3DItemOverlayUIElement* Element() const { return _floating3DItemOverlayUiElement.Get(); }
  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override {}
  void OnAfterClose() override;
  // The borders changed: the element heads for a target inside the new ones.
  virtual void OnUpdated();
};

}  // namespace MiniGameSystem::UI::Overlays
