#include "core/ui/Floating3DItemOverlayUIsHandler.h"

#include "platform/engine/Log.h"
#include "platform/engine/StaticReset.h"
#include "platform/render/ScreenState.h"

namespace MiniGameSystem::UI::Overlays {

engine::Weak<engine::Camera> Floating3DItemOverlayUIsHandler::_cameraStatic;
engine::Weak<engine::Transform> Floating3DItemOverlayUIsHandler::_overlaysParentStatic;
engine::Vector3 Floating3DItemOverlayUIsHandler::_viewportTopLeft{0.0f};
engine::Vector3 Floating3DItemOverlayUIsHandler::_viewportBottomRight{0.0f};
float Floating3DItemOverlayUIsHandler::_resStartWidth = 0.0f;

namespace {
[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { Floating3DItemOverlayUIsHandler::ResetStatics(); });
}  // namespace

void Floating3DItemOverlayUIsHandler::ResetStatics() {
  _cameraStatic.Reset();
  _overlaysParentStatic.Reset();
  _viewportTopLeft = engine::Vector3{0.0f};
  _viewportBottomRight = engine::Vector3{0.0f};
  _resStartWidth = 0.0f;
}

void Floating3DItemOverlayUIsHandler::Initialize() {
  _cameraStatic = _camera;
  _overlaysParentStatic = _overlaysParent;
  if (!_camera || !_overlaysParent)
    engine::Debug::LogError("Floating3DItemOverlayUIsHandler: no overlay camera or overlays parent is set");
  UpdateBorders();
  _resStartWidth = static_cast<float>(engine::Screen::width());
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
  const engine::Camera* camera = _cameraStatic.Get();
  const engine::Transform* parent = _overlaysParentStatic.Get();
  if (!camera || !parent) return;
  const float d = glm::distance(camera->transform().position(), parent->position());
  _viewportTopLeft = camera->ViewportToWorldPoint({0.0f, 1.0f, d});
  _viewportBottomRight = camera->ViewportToWorldPoint({1.0f, 0.0f, d});
}

engine::Vector3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(engine::Vector3 screenPoint) {
  const engine::Camera* camera = _cameraStatic.Get();
  return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

}  // namespace MiniGameSystem::UI::Overlays
