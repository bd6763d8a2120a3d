/*
 * Holds a tube's two clip percents and measures the path between them in either order: 0.75 to
 * 0.25 on a path 8 long gives 4.
 */
#include "platform/spline/SplineTube.h"

#include <algorithm>
#include <cmath>

namespace engine::spline {

void SplineTube::SetClipRange(double from, double to) {
  _clipFrom = ClampPercent(from);
  _clipTo = ClampPercent(to);
}

float SplineTube::VisibleLength() const {
  const SplinePath* path = spline.Get();
  if (!path) return 0.0f;
  return static_cast<float>(std::fabs(_clipTo - _clipFrom)) * path->Length();
}

}  // namespace engine::spline
