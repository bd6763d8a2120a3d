#include "core/input/InputPositionUtil.h"

#include <cmath>

#include "platform/engine/Ray.h"

namespace MiniGameSystem::Utilities {

namespace {

// The sine of the ray's angle to the plane is the length of its unit direction
// along the plane's normal. Taking it directly (rather than through the angle to
// the ray's projection) also covers a ray along the normal, whose projection is empty.
std::optional<engine::Vector3> Meet(const engine::Ray& ray, int axis, float plane, float sign) {
  const engine::Vector3 dn = engine::Normalized(ray.direction);
  const float s = std::abs(dn[axis]);
  if (!(s > 0.0f)) return std::nullopt;
  const engine::Vector3 p = ray.origin + sign * dn * ((ray.origin[axis] - plane) / s);
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
  return p;
}

}  // namespace

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPosition(engine::Vector3 screenPos,
                                                                        const engine::Camera& targetCam,
                                                                        float targetPositionY) {
  return Meet(targetCam.ScreenPointToRay(screenPos), 1, targetPositionY, 1.0f);
}

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPosition(engine::Vector2 screenPos,
                                                                        const engine::Camera& targetCam,
                                                                        float targetPositionY) {
  return ScreenToWorldPosition(engine::Vector3(screenPos, 0.0f), targetCam, targetPositionY);
}

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPositionZ(engine::Vector2 screenPos,
                                                                         const engine::Camera& targetCam,
                                                                         float targetPositionZ) {
  return Meet(targetCam.ScreenPointToRay(screenPos), 2, targetPositionZ, -1.0f);
}

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPositionX(engine::Vector2 screenPos,
                                                                         const engine::Camera& targetCam,
                                                                         float targetPositionX) {
  return Meet(targetCam.ScreenPointToRay(screenPos), 0, targetPositionX, -1.0f);
}

}  // namespace MiniGameSystem::Utilities
