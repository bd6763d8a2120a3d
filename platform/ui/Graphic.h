#pragma once
// Base of every drawn UI element: colour, whether it takes touches, and the
// canvas it draws on. A graphic keeps a RectTransform on its object (added when missing).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white;
  bool raycastTarget = true;
  MaterialPtr material;  // none: the default UI material

  // The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;
  RectTransform& rectTransform();
  // Active and enabled, under a canvas, with every canvas above it enabled.
  bool IsDrawn() const;
  // color.a times the alpha of the canvas groups above.
  float EffectiveAlpha() const;
  // Layout and mesh rebuild requests: nothing to rebuild here.
  void SetAllDirty() {}
  void SetVerticesDirty() {}
  void SetLayoutDirty() {}

  void Awake() override;
};

// A graphic that masks can clip.
class MaskableGraphic : public Graphic {
 public:
  bool maskable = true;
};

}  // namespace engine
