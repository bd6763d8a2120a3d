/*
 * Copies the scene's camera and parent into shared static state, from which the static functions
 * then work without an instance. Initialize must come first; until then the corners stay zero.
 */
#include "core/ui/Floating3DItemOverlayUIsHandler.h"

#include "platform/engine/Log.h"
#include "platform/render/ScreenState.h"

namespace MiniGameSystem::UI::Overlays {

void Floating3DItemOverlayUIsHandler::Initialize() {
  statics->_cameraStatic = _camera;
  statics->_overlaysParentStatic = _overlaysParent;
  if (!_camera || !_overlaysParent)
    engine::Debug::LogError("Floating3DItemOverlayUIsHandler: no overlay camera or overlays parent is set");
  UpdateBorders();
  statics->_resStartWidth = static_cast<float>(engine::Screen::width());
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
  const engine::Camera* camera = statics->_cameraStatic.Get();
  const engine::Transform* parent = statics->_overlaysParentStatic.Get();
  if (!camera || !parent) return;
  // Under perspective the visible area grows with distance, so the corners are taken at the
  // parent's depth.
  const float d = glm::distance(camera->transform().position(), parent->position());
  statics->_viewportTopLeft = camera->ViewportToWorldPoint({0.0f, 1.0f, d});
  statics->_viewportBottomRight = camera->ViewportToWorldPoint({1.0f, 0.0f, d});
}

engine::Vector3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(engine::Vector3 screenPoint) {
  const engine::Camera* camera = statics->_cameraStatic.Get();
  // Without a camera the point comes back unconverted, still in screen units.
  return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

}  // namespace MiniGameSystem::UI::Overlays
