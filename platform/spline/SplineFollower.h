#pragma once
// Carries its own object along a path at a speed, inside a clip range of the
// path, and says once when it has reached the end it moves towards.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/spline/SplinePath.h"

namespace engine::spline {

class SplineFollower : public Component {
 public:
  // ---- set with the scene ----
  Weak<SplinePath> spline;
  bool follow = true;
  float followSpeed = 0.0f;  // world units per second; the sign is the direction
  bool applyRotation = false;

  // The follower stays inside the range; (v, v) parks it at v.
  void SetClipRange(double from, double to);
  double ClipFrom() const { return _clipFrom; }
  double ClipTo() const { return _clipTo; }
  void SetPercent(double percent);
  double Percent() const { return _percent; }

  // Raised once each time it arrives at the clip end moving forward, or the
  // clip start moving back.
  Event<> onEndReached;

  void Start() override;
  void Update() override;

 private:
  void Place();

  double _clipFrom = 0.0;
  double _clipTo = 1.0;
  double _percent = 0.0;
  bool _atEnd = false;
};

}  // namespace engine::spline
