#pragma once
// A tube drawn along a path, shown only between its clip range's two percents.
// State only: nothing is drawn.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/spline/SplinePath.h"

namespace engine::spline {

class SplineTube : public Component {
 public:
  SplineTube() : Component(NoUpdates{}) {}

  // ---- set with the scene ----
  Weak<SplinePath> spline;
  float radius = 0.05f;

  // Each end is held in 0..1; `from` may lie past `to` (a tube shown backwards).
  void SetClipRange(double from, double to);
  double ClipFrom() const { return _clipFrom; }
  double ClipTo() const { return _clipTo; }
  // World length of the shown part; 0 without a path.
  float VisibleLength() const;

 private:
  double _clipFrom = 0.0;
  double _clipTo = 1.0;
};

}  // namespace engine::spline
