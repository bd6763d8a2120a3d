/*
 * Finds the canvas a graphic belongs to and decides whether it is drawn, by walking up its
 * transforms anew on each call. No result is cached, so reparenting or disabling a canvas shows in
 * the next answer.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

RectTransform& Graphic::rectTransform() {
  if (auto* r = GetComponent<RectTransform>()) return *r;
  return gameObject().AddComponent<RectTransform>();
}

bool Graphic::IsDrawn() const {
  if (!IsActiveAndEnabled()) return false;
  bool underCanvas = false;
  for (const Transform* t = &transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
      // Stricter than canvas(), which skips a disabled canvas and goes on to the next: here one
      // disabled canvas anywhere above hides the graphic.
      if (!c->enabled()) return false;
      underCanvas = true;
    }
  return underCanvas;
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

void Graphic::Awake() { rectTransform(); }

}  // namespace engine
