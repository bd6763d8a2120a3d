#pragma once
// The row of points of one progression cycle, built from the point templates:
// the ordinary points first, the end point (the badge) last.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "screens/micro_games/progression/ProgressionSystemProgressionPoint.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

class ProgressionSystemBar : public engine::Component {
 public:
  ProgressionSystemBar() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Prefab _progressionSystemProgressionPointPrefab;
  engine::Prefab _progressionSystemProgressionEndPointPrefab;

  // A point's "Closed": true for the end point.
  engine::Event<bool> PointClosed;

  void Initialize(int pointCountEndIncluded, const std::string& endPointSprite);
  void InitializeAfterOpening(int filledPointCount);
  void OpenPoint(int index);
  void SpeedUpForForceClose(int index);
  const std::vector<engine::Weak<ProgressionSystemProgressionPoint>>& Points() const { return _barPoints; }

 private:
  ProgressionSystemProgressionPoint* Point(int index) const;
  void OnEndPointClosed(ProgressionSystemProgressionPoint& point);

  std::vector<engine::Weak<ProgressionSystemProgressionPoint>> _barPoints;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
