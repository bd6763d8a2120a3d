#pragma once
// An overlay whose elements keep their places on the overlay camera's world
// rectangle of the screen (anchor, pivot, offset and size in world units), laid
// out again whenever the overlays are updated.
#include "core/ui/OverlayUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace MiniGameSystem::UI::Overlays {

class Rect3DOverlayUIElement : public engine::Component {
 public:
  static constexpr engine::Vector2 HalfVector{0.5f, 0.5f};

  // ---- set with the template ----
  engine::Rect RectTransform{0.0f, 0.0f, 1.0f, 1.0f};  // offset from the anchor point, and size
  engine::Vector2 Anchor = HalfVector;                 // 0 left/bottom, 1 right/top
  engine::Vector2 Pivot = HalfVector;

  Rect3DOverlayUIElement() : Component(NoUpdates{}) {}

  void UpdatePositionInWorldRect(engine::Vector3 topLeftCorner, engine::Vector3 bottomRightCorner);
};

class Rect3DOverlayUI : public OverlayUI {
 public:
  virtual void UpdateRectangles();
  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
};

}  // namespace MiniGameSystem::UI::Overlays
