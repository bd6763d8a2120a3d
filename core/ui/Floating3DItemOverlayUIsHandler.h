#pragma once
// The space the floating 3D overlays (money bubbles, the key bubble and key
// slots) live in: an overlay camera and the parent the overlays sit under. It
// keeps the world corners of the camera's view at the parent's depth, which the
// overlays float within and lay themselves out on.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DItemOverlayUIsHandler : public engine::Component {
  struct StaticState {
    engine::Weak<engine::Camera> _cameraStatic;
    engine::Weak<engine::Transform> _overlaysParentStatic;
    engine::Vector3 _viewportTopLeft{0.0f};
    engine::Vector3 _viewportBottomRight{0.0f};
    float _resStartWidth = 0.0f;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // ---- set with the scene ----
  engine::Weak<engine::Camera> _camera;
  engine::Weak<engine::Transform> _overlaysParent;

  Floating3DItemOverlayUIsHandler() : Component(NoUpdates{}) {}

  // By the UI manager's start-up: keeps the camera and parent, computes the corners.
  void Initialize();
  // After a resolution change.
  static void UpdateBorders();
  // The overlay camera's world point of a screen point (x, y, distance).
  static engine::Vector3 ScreenPointToOverlayUIPoint(engine::Vector3 screenPoint);

  static engine::Vector3 ViewportTopLeft() { return statics->_viewportTopLeft; }
  static engine::Vector3 ViewportBottomRight() { return statics->_viewportBottomRight; }
  static engine::Camera* Camera() { return statics->_cameraStatic.Get(); }
  static engine::Transform* OverlaysParent() { return statics->_overlaysParentStatic.Get(); }
  static float ResolutionStartWidth() { return statics->_resStartWidth; }
};

}  // namespace MiniGameSystem::UI::Overlays
