/*
 * Tracks the enabled canvases and reapplies only the layout whose inputs changed. SyncAll first
 * compares each root canvas with the inputs of its last pass, then drains the rects that QueueSelf
 * and QueueTree collected. Flags on each rect prevent double entries in a queue. Canvases are held
 * as raw pointers, so each must be removed before it is destroyed.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

UISystem::CanvasInputs InputsOf(const Canvas& c) {
  UISystem::CanvasInputs in;
  in.size = c.screenSize();
  in.scale = c.scaleFactor();
  in.mode = static_cast<int>(c.renderMode);
  // In other modes the camera fields keep their defaults, so a moving camera does not make those
  // canvases look changed.
  if (c.renderMode == RenderMode::ScreenSpaceCamera)
    if (const Camera* cam = c.worldCamera.Get()) {
      in.camera = true;
      in.cameraPosition = cam->transform().position();
      in.cameraRotation = cam->transform().rotation();
      in.planeDistance = c.planeDistance;
      in.fieldOfView = cam->fieldOfView;
      in.orthographicSize = cam->orthographicSize;
      in.orthographic = cam->orthographic;
    }
  return in;
}

}  // namespace

void UISystem::Add(Canvas& c) {
  if (std::find(_canvases.begin(), _canvases.end(), &c) == _canvases.end()) _canvases.push_back(&c);
}

void UISystem::Remove(Canvas& c) {
  _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &c), _canvases.end());
}

void UISystem::QueueSelf(RectTransform& rect) {
  // A queued tree already covers the rect itself. QueueTree does not check the self flag, because
  // the smaller job does not cover the children.
  if (rect._queuedSelf || rect._queuedTree) return;
  rect._queuedSelf = true;
  _queuedSelf.emplace_back(&rect);
}

void UISystem::QueueTree(RectTransform& rect) {
  if (rect._queuedTree) return;
  rect._queuedTree = true;
  _queuedTree.emplace_back(&rect);
}

bool UISystem::LaidOutHere(const RectTransform& rect) const {
  // The topmost canvas above decides: the pass runs over enabled root canvases only.
  const Canvas* top = nullptr;
  for (const Transform* t = &rect.transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) top = c;
  // When this is false, SyncAll drops the queued rect and does not keep it for a later pass.
  return top && std::find(_canvases.begin(), _canvases.end(), top) != _canvases.end();
}

void UISystem::SyncAll() {
  for (Canvas* c : _canvases) {
    if (!c->isRootCanvas()) continue;
    auto* r = c->GetComponent<RectTransform>();
    if (!r) continue;
    const CanvasInputs in = InputsOf(*c);
    // A new size, scale or mode can affect every rect below, so the whole tree is applied. A
    // change of pose alone, such as a moved camera, needs only the canvas's own rect.
    if (!c->_laidOut || !in.SameSize(c->_laidOutWith))
      r->ApplyTree();
    else if (!(in == c->_laidOutWith))
      r->ApplySelf();
    c->_laidOut = true;
    c->_laidOutWith = in;
  }
  // Queued work may queue more (a layout write is no move, but a reparent in between is).
  while (!_queuedTree.empty() || !_queuedSelf.empty()) {
    // Work queued during the loop lands in the emptied member, not in the list being walked, and
    // the outer loop picks it up.
    auto trees = std::move(_queuedTree);
    _queuedTree.clear();
    for (auto& w : trees)
      if (RectTransform* r = w.Get()) {
        // Cleared before applying, so a request made meanwhile is queued again and not ignored.
        r->_queuedTree = false;
        if (LaidOutHere(*r)) r->ApplyTree();
      }
    auto selves = std::move(_queuedSelf);
    _queuedSelf.clear();
    for (auto& w : selves)
      if (RectTransform* r = w.Get()) {
        r->_queuedSelf = false;
        if (LaidOutHere(*r)) r->ApplySelf();
      }
  }
}

}  // namespace engine
