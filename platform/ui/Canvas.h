#pragma once
// The root of a UI tree: how it is placed (screen overlay, in front of a camera,
// in the world), its sorting order and scale factor. A nested canvas belongs to its
// root's ordering unless it overrides the sorting.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Rect.h"
#include "platform/ui/UISystem.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  std::string sortingLayerName = "Default";
  Weak<Camera> worldCamera;
  float planeDistance = 100.0f;
  bool pixelPerfect = false;

  // From an enabled CanvasScaler on a screen-space root canvas, else the value set here.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  bool isRootCanvas() const;
  // The outermost canvas above (this one when it is the root).
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  // The sorting order this canvas draws with: its own when root or overriding, else its root's.
  int renderSortingOrder() const;
  // Draws as a screen overlay: overlay mode, or camera mode without a camera.
  bool drawsAsOverlay() const;
  // The camera screen points are measured with; null for overlay drawing. A world
  // canvas without a camera uses the main camera.
  Camera* eventCamera() const;
  Vector2 screenSize() const;
  Rect pixelRect() const;
  RectTransform& rectTransform();

  // Runs the layout pass of every canvas now.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  float _scaleFactor = 1.0f;
  // What the last layout pass laid this canvas out with.
  bool _laidOut = false;
  UISystem::CanvasInputs _laidOutWith;
};

}  // namespace engine
