/*
 * Runs the stop call when the follower reaches the next percent, testing one point per LateUpdate,
 * so two points crossed together fire on successive frames.
 */
#include "minigames/xray_plaster/BandageStopPoints.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

void BandageStopPoints::LateUpdate() {
  const engine::spline::SplineFollower* follower = _follower.Get();
  if (!follower || _next >= _percents.size()) return;
  if (follower->Percent() < _percents[_next]) return;
  ++_next;
  if (_onStop) _onStop();
}

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
