#pragma once
// A world with one overlay canvas on the default 1080 x 1920 screen, and helpers
// that place elements by their rectangle in the parent.
#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::testing {

class UiScene {
 public:
  UiScene() : canvas(&NewCanvas("Canvas")) {}

  Canvas& NewCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
    GameObject& go = world.CreateObject(name, parent);
    Canvas& c = go.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
  }

  // An element whose rectangle is (x, y, w, h) from the parent's bottom-left corner.
  RectTransform& Element(const std::string& name, Transform& parent, Rect r) {
    GameObject& go = world.CreateObject(name, &parent);
    RectTransform& rt = go.AddComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(r.size());
    rt.SetAnchoredPosition(r.position());
    return rt;
  }
  Image& ImageAt(const std::string& name, Transform& parent, Rect r) {
    return Element(name, parent, r).gameObject().AddComponent<Image>();
  }
  Image& ImageAt(const std::string& name, Rect r) { return ImageAt(name, canvas->transform(), r); }

  World world;
  Canvas* canvas;
};

}  // namespace engine::testing
