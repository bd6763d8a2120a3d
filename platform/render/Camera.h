#pragma once
// A camera's settings and its projection maths. Conventions: the camera looks
// along its +Z with +Y up; screen points are pixels from the bottom-left corner
// of the screen (the pixel rectangle is always the whole screen); viewport points
// run 0..1 over it; the z of a screen or viewport point is the distance along
// the camera's forward axis. Nothing is drawn.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int cullingMask = -1;  // every layer
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  std::shared_ptr<RenderTexture> targetTexture;
  int renders = 0;  // Render() calls

  // Width over height of the screen unless SetAspect fixed it.
  float aspect() const;
  void SetAspect(float aspect) { _aspect = aspect; }
  void ResetAspect() { _aspect = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;
  Rect pixelRect() const;

  // OpenGL-style matrices: camera space looks down -Z, clip depth -1..1.
  glm::mat4 projectionMatrix() const;
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point; orthographic rays all run along forward.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ViewportPointToRay(Vector2 viewport) const { return ViewportPointToRay(Vector3(viewport, 0.0f)); }

  // Renders one frame (into targetTexture when set): counted, nothing drawn.
  void Render();

  // The first enabled camera of an active object tagged "MainCamera" in the
  // current world (earliest enabled first), or null.
  static Camera* main();
  static Camera* Main(World& world);
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float _aspect = 0.0f;
};

}  // namespace engine
