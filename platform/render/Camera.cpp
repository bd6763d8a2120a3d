/*
 * Converts points between world, viewport and screen space and builds view and projection matrices
 * from the camera's transform and lens settings. Screen conversions go through viewport space, and
 * rays start from a viewport point placed on the near plane. Screen size is read from the world's
 * ScreenState on each call, so results follow a resize. Enabling a camera adds it to the world's
 * RenderSystem, whose list the static lookups search.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenState.h"

namespace engine {

namespace {

// Keeps the maths finite for degenerate settings (zero size, a point on the camera plane).
float NonZero(float v) {
  constexpr float tiny = 1e-6f;
  // The sign survives, so a point just behind the camera stays behind: -1e-9 becomes -1e-6.
  if (std::abs(v) >= tiny) return v;
  return v < 0 ? -tiny : tiny;
}

// The clamp stays below 180 degrees, where the tangent of the half angle blows up. A field of view
// of 60 gives tan(30°), about 0.577.
float TanHalfFov(float fov) { return std::tan(glm::radians(Clamp(fov, 1e-5f, 179.0f)) * 0.5f); }

}  // namespace

float Camera::aspect() const {
  // Zero or a negative value means no override. The fallback is the screen's ratio even when
  // targetTexture is set.
  if (_aspect > 0) return _aspect;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const { return world().Get<ScreenState>().width(); }
int Camera::pixelHeight() const { return world().Get<ScreenState>().height(); }
Rect Camera::pixelRect() const { return {0, 0, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())}; }

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic) {
    const float s = orthographicSize;
    // With size 5 and aspect 2 the box spans x -10..10 and y -5..5.
    return glm::orthoRH_NO(-s * a, s * a, -s, s, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveRH_NO(glm::radians(Clamp(fieldOfView, 1e-5f, 179.0f)), a, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // The camera looks along its own +Z but the projection expects -Z, so z is flipped after the
  // inverse pose: a point 5 units ahead ends at z = -5.
  return glm::scale(glm::mat4(1), Vector3(1, 1, -1)) * glm::inverse(pose);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = glm::inverse(t.rotation()) * (world - t.position());
  const float a = aspect();
  Vector2 ndc;
  if (orthographic) {
    const float s = NonZero(orthographicSize);
    ndc = {local.x / (s * a), local.y / s};
  } else {
    // Half the view height at the point's depth. Behind the camera it is negative, which mirrors x
    // and y, so callers must check that the returned z is positive.
    const float k = NonZero(local.z) * TanHalfFov(fieldOfView);
    ndc = {local.x / (k * a), local.y / k};
  }
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = transform();
  const Vector2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
  const float a = aspect();
  // Undoes WorldToViewportPoint: at 60 degrees and z = 10 the half height is about 5.77, so
  // viewport y = 1 lands 5.77 units above the axis.
  const float halfHeight = orthographic ? orthographicSize : viewport.z * TanHalfFov(fieldOfView);
  const Vector3 local{ndc.x * halfHeight * a, ndc.y * halfHeight, viewport.z};
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // The incoming z is ignored, which lets the Vector2 overloads pass 0.
  const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(origin, transform().forward());
  return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
  ++renders;
  if (targetTexture) ++targetTexture->renders;
}

void Camera::OnEnable() { world().Get<RenderSystem>().Add(*this); }

void Camera::OnDisable() {
  // TryGet, unlike the Get in OnEnable, lets a camera be disabled in a world that has no
  // RenderSystem.
  if (auto* system = world().TryGet<RenderSystem>()) system->Remove(*this);
}

Camera* Camera::Main(World& world) {
  auto* system = world.TryGet<RenderSystem>();
  if (!system) return nullptr;
  for (Camera* c : system->cameras())
    if (c->IsActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::main() {
  World* w = World::CurrentOrNull();
  return w ? Main(*w) : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  World* w = World::CurrentOrNull();
  if (!w) return {};
  auto* system = w->TryGet<RenderSystem>();
  // Callers get their own copy of the list, so cameras may be enabled or disabled while they walk
  // it.
  return system ? system->cameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

}  // namespace engine
