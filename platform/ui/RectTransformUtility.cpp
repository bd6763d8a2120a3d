/*
 * Casts a ray for a screen point, meets it with the rect's plane and tests the hit in the rect's
 * own space. Calls that take a RectTransform run ApplyChain before its Transform is read, while
 * those that take a Transform use it as it stands. The out parameters are written only when the
 * call returns true.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 p) {
  if (camera) return camera->ScreenPointToRay(p);
  // The starting depth is arbitrary: x and y carry the pixel, and RayPointInRectanglePlane accepts
  // hits behind the origin when no camera cast the ray.
  return Ray(Vector3(p.x, p.y, -100.0f), kForward);
}

bool RectTransformUtility::RayPointInRectanglePlane(const Transform& t, const Ray& ray, bool fromCamera,
                                                    Vector3& world) {
  const Vector3 normal = t.rotation() * kBack;
  const float denom = Dot(ray.direction, normal);
  // A ray almost parallel to the plane would divide by nearly zero. The sign is ignored, so a rect
  // seen from behind still counts.
  if (std::abs(denom) < 1e-6f) return false;
  const float distance = Dot(t.position() - ray.origin, normal) / denom;
  // Overlay space has no eye: any depth along the line counts.
  if (fromCamera && distance < 0.0f) return false;
  world = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::RayHitsRectangle(const Transform& t, const Rect& rect, const Ray& ray, bool fromCamera) {
  Vector3 world;
  if (!RayPointInRectanglePlane(t, ray, fromCamera, world)) return false;
  // Local space undoes the rotation and scale, so a plain axis-aligned test is enough.
  const Vector3 l = t.InverseTransformPoint(world);
  return rect.Contains({l.x, l.y});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 p,
                                                              const Camera* camera, Vector3& world) {
  rect.ApplyChain();
  return RayPointInRectanglePlane(rect.transform(), ScreenPointToRay(camera, p), camera != nullptr, world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 p,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, p, camera, world)) return false;
  const Vector3 l = rect.transform().InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 p, const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, p, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
