/*
 * Lays child elements out on the overlay camera's world rectangle. UpdateRectangles runs on
 * opening and on each OverlayUI::Updated event; the subscription lasts from OnInitialize to
 * OnDestroy, not just while the overlay is open.
 */
#include "screens/micro_games/floating/Rect3DOverlayUI.h"

#include <algorithm>

#include "core/ui/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Overlays {

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(engine::Vector3 topLeft, engine::Vector3 bottomRight) {
  const float w = RectTransform.width;
  const float h = RectTransform.height;
  const float ax = std::clamp(Anchor.x, 0.0f, 1.0f);
  const float ay = std::clamp(Anchor.y, 0.0f, 1.0f);
  // The result is the element's centre, so the pivot shifts it: left -4, right 4, anchor 1, offset
  // 0, width 2 and pivot 1 give 4 + 2 * (0.5 - 1) = 3, with its right side on the edge.
  const float x = glm::mix(topLeft.x, bottomRight.x, ax) + RectTransform.x + w * (0.5f - Pivot.x);
  const float y = glm::mix(bottomRight.y, topLeft.y, ay) + RectTransform.y + h * (0.5f - Pivot.y);
  transform().SetPosition({x, y, transform().position().z});
}

void Rect3DOverlayUI::OnInitialize() { OverlayUI::Updated.Add(this, &Rect3DOverlayUI::UpdateRectangles); }

void Rect3DOverlayUI::OnDestroy() { OverlayUI::Updated.Remove(this, &Rect3DOverlayUI::UpdateRectangles); }

void Rect3DOverlayUI::OnBeforeOpen(const std::any& /*parameters*/) { UpdateRectangles(); }

void Rect3DOverlayUI::UpdateRectangles() {
  for (Rect3DOverlayUIElement* element : gameObject().GetComponentsInChildren<Rect3DOverlayUIElement>(true))
    element->UpdatePositionInWorldRect(Floating3DItemOverlayUIsHandler::ViewportTopLeft(),
                                       Floating3DItemOverlayUIsHandler::ViewportBottomRight());
}

}  // namespace MiniGameSystem::UI::Overlays
