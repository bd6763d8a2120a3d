/*
 * Ties a floating element to the overlay's life cycle: found and initialized once, disabled and
 * centred before opening, started afterwards and disabled again on close. In between, the
 * overlays' shared update event moves it along.
 */
#include "screens/micro_games/floating/Floating3DItemOverlayUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Overlays {

void Floating3DItemOverlayUI::OnInitialize() {
  // An element that is already assigned is kept; the search is only a fallback.
  if (!_floating3DItemOverlayUiElement)
    _floating3DItemOverlayUiElement = gameObject().GetComponentInChildren<Floating3DItemOverlayUIElement>(true);
  Floating3DItemOverlayUIElement* element = Element();
  if (!element) {
    engine::Debug::LogError("There is an error with floating 3d item!");
    // Returns before subscribing, so an overlay without an element gets no updates.
    return;
  }
  element->Initialize();
  gameObject().SetActive(true);
  OverlayUI::Updated.Add(this, &Floating3DItemOverlayUI::OnUpdated);
}

// Pairs with the Add in OnInitialize, so the static event keeps no handler of a destroyed overlay.
void Floating3DItemOverlayUI::OnDestroy() { OverlayUI::Updated.Remove(this, &Floating3DItemOverlayUI::OnUpdated); }

void Floating3DItemOverlayUI::OnBeforeOpen(const std::any& /*parameters*/) {
  if (Floating3DItemOverlayUIElement* element = Element()) {
    element->Disable();
    element->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
}

void Floating3DItemOverlayUI::OnAfterOpen(const std::any& /*parameters*/) {
  if (Floating3DItemOverlayUIElement* element = Element()) element->StartFloating();
}

void Floating3DItemOverlayUI::OnAfterClose() {
  if (Floating3DItemOverlayUIElement* element = Element()) element->Disable();
}

void Floating3DItemOverlayUI::OnUpdated() {
  if (Floating3DItemOverlayUIElement* element = Element()) element->UpdateFloating();
}

}  // namespace MiniGameSystem::UI::Overlays
