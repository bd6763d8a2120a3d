#pragma once
// Collider layouts the growth and peer benchmarks share: n unit boxes 1.2 apart,
// in a square grid or in one column; every tenth moves back and forth along x by
// half a unit and is a trigger, so it meets its neighbours now and then.
#include <cmath>

#include "platform/engine/Math.h"

namespace bench {

enum class Layout { Grid, Column };

inline engine::Vector3 BoxPosition(int i, int n, Layout layout) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  return layout == Layout::Grid ? engine::Vector3(1.2f * float(i % side), 1.2f * float(i / side), 0)
                                : engine::Vector3(0, 1.2f * float(i), 0);
}

inline bool IsMover(int i) { return i % 10 == 0; }

// The mover's offset along x at fixed step `step` (0.02 s each).
inline float MoverOffset(int step) { return 0.5f * std::sin(0.02f * float(step) * 3.0f); }

}  // namespace bench
