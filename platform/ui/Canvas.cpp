/*
 * Works out a canvas's scale, sorting and camera, and keeps it registered with the UI system while
 * enabled. Nested canvases climb the transform parents: the outermost canvas decides the camera
 * and overlay drawing, and also the sorting order unless the nested one overrides it.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {
const Canvas* ParentCanvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (const Canvas* p = t->gameObject().GetComponent<Canvas>()) return p;
  return nullptr;
}
}  // namespace

// On a screen-space root, an enabled CanvasScaler wins over the stored factor; nested and
// world-space canvases use the stored one.
float Canvas::scaleFactor() const {
  if (isRootCanvas() && renderMode != RenderMode::WorldSpace) {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) {
      const ScreenState& screen = world().Get<ScreenState>();
      return scaler->ComputeScaleFactor(screenSize(), screen.dpi);
    }
  }
  return _scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused too.
  if (!(factor > 0.0f)) {
    Debug::LogWarningFormat("Canvas '{}': scale factor {} ignored, it must be above zero", name(), factor);
    return;
  }
  _scaleFactor = factor;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (const Canvas* p = ParentCanvas(*c)) c = p;
  return *c;
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->rootCanvas()); }

int Canvas::renderSortingOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  return rootCanvas().sortingOrder;
}

bool Canvas::drawsAsOverlay() const {
  const Canvas& root = rootCanvas();
  return root.renderMode == RenderMode::ScreenSpaceOverlay ||
         (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  if (root.drawsAsOverlay()) return nullptr;
  // A camera-mode root without a camera has already returned as an overlay, so the main camera
  // stands in for a world-space root.
  if (Camera* c = root.worldCamera.Get()) return c;
  return Camera::Main(world());
}

Vector2 Canvas::screenSize() const {
  const ScreenState& s = world().Get<ScreenState>();
  return {static_cast<float>(s.width()), static_cast<float>(s.height())};
}

Rect Canvas::pixelRect() const {
  const Vector2 s = screenSize();
  return {0, 0, s.x, s.y};
}

// Adds the component when it is missing; Awake calls this so that it exists before OnEnable lays
// out the tree.
RectTransform& Canvas::rectTransform() {
  if (auto* r = GetComponent<RectTransform>()) return *r;
  return gameObject().AddComponent<RectTransform>();
}

void Canvas::ForceUpdateCanvases() {
  if (World* w = World::CurrentOrNull()) w->Get<UISystem>().SyncAll();
}

void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
  world().Get<UISystem>().Add(*this);
  _laidOut = false;
  rectTransform().ApplyTree();
}

void Canvas::OnDisable() {
  // Without a UI system there is nothing to leave, so null is accepted.
  if (auto* ui = world().TryGet<UISystem>()) {
    ui->Remove(*this);
    // A nested canvas's subtree goes back to its parent's layout.
    if (auto* r = GetComponent<RectTransform>()) ui->QueueTree(*r);
  }
}

}  // namespace engine
