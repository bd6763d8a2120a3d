#pragma once
// The bandage path's stop points: when the roll passes one, the scene's call
// runs (the plaster controller's stop). Each point is passed once.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/spline/SplineFollower.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

class BandageStopPoints : public engine::Component {
 public:
  // ---- set with the scene ----
  engine::Weak<engine::spline::SplineFollower> _follower;
  std::vector<double> _percents;  // in rising order
  std::function<void()> _onStop;

  void LateUpdate() override;

 private:
  std::size_t _next = 0;
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
