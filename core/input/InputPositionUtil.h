#pragma once
// Where the camera ray through a screen position meets an axis-aligned plane:
// drag tools place themselves there.
//
// Each plane assumes the ray heads into it: downwards for a plane of constant y,
// towards +z and +x for planes of constant z and x (a ray heading away gives the
// mirrored point). A ray parallel to the plane, or a result that is not finite,
// is no hit: nullopt, and the caller keeps its position.
#include <optional>

#include "platform/engine/Math.h"
#include "platform/render/Camera.h"

namespace MiniGameSystem::Utilities {

class InputPositionUtil {
 public:
  InputPositionUtil() = delete;

  // Plane y = targetPositionY; the screen point's z is ignored by the ray.
  static std::optional<engine::Vector3> ScreenToWorldPosition(engine::Vector3 screenPos,
                                                              const engine::Camera& targetCam, float targetPositionY);
  static std::optional<engine::Vector3> ScreenToWorldPosition(engine::Vector2 screenPos,
                                                              const engine::Camera& targetCam, float targetPositionY);
  // Plane z = targetPositionZ.
  static std::optional<engine::Vector3> ScreenToWorldPositionZ(engine::Vector2 screenPos,
                                                               const engine::Camera& targetCam, float targetPositionZ);
  // Plane x = targetPositionX.
  static std::optional<engine::Vector3> ScreenToWorldPositionX(engine::Vector2 screenPos,
                                                               const engine::Camera& targetCam, float targetPositionX);
};

}  // namespace MiniGameSystem::Utilities
