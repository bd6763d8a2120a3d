#pragma once
// The change counter of the mesh-painting layer: watches a surface and counts
// the texels whose colour differs from what they were on its first frame, with
// the ratio of that count to the surface's texels. It recounts once per frame
// after the updates, and only while enabled.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/paint/PaintSurface.h"

namespace engine::paint {

class ChangeCounter : public Component {
 public:
  Weak<PaintSurface> surface;  // set with the scene

  void Start() override;
  void LateUpdate() override;

  // Changed texels at the last recount; 0 before anything changed.
  int Count() const { return _count; }
  // Count over the surface's texels; 0 without a surface.
  float Ratio() const;
  // Recounts now (a test or a caller that cannot wait for the frame's end).
  void Recount();

 private:
  std::vector<Color> _initial;
  std::uint64_t _countedVersion = 0;
  int _count = 0;
  bool _started = false;
};

}  // namespace engine::paint
