#pragma once
// Screen-point tests against UI rectangles. The camera is the canvas's event
// camera: null for overlay canvases, whose world space is screen pixels.
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;
struct Rect;

class RectTransformUtility {
 public:
  // Whether the screen point falls inside the rect (in its own plane, so rotation and scale count).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  // False when the point's ray misses the rect's plane (or meets it behind the camera).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  // The tests above for a rect laid out already: `ray` is ScreenPointToRay's, `rect`
  // the rect's rect(), and `fromCamera` whether a camera cast it (it sees nothing behind it).
  static bool RayPointInRectanglePlane(const Transform& rect, const Ray& ray, bool fromCamera, Vector3& worldPoint);
  static bool RayHitsRectangle(const Transform& rectTransform, const Rect& rect, const Ray& ray, bool fromCamera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
};

}  // namespace engine
