#pragma once
// The progression bar's interface: the bar and, when the end point opens, the
// badge animation. UIAnimationsFinished tells the micro game that the point it
// opened (and the badge, if one was earned) has played.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "screens/micro_games/progression/ProgressionSystemAchievement.h"
#include "screens/micro_games/progression/ProgressionSystemBar.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

class ProgressionSystemUI : public engine::Component {
 public:
  ProgressionSystemUI() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Prefab _achievementPrefab;
  engine::Weak<ProgressionSystemBar> _progressionBar;

  engine::Event<> UIAnimationsFinished;

  void Initialize(int pointCountEndIncluded, const std::string& endPointSprite);
  void InitializeAfterOpening(int filledPointCount);
  void OpenPoint(int pointIndex);
  // The point now opening plays faster, and so does a badge animation that follows.
  void SpeedUpForForceClose(int pointIndex);
  ProgressionSystemAchievement* Achievement() const { return _achievement.Get(); }

 private:
  void OnPointClosed(bool endPoint);
  void OnAchievementAnimClosingFinished();

  engine::Weak<ProgressionSystemAchievement> _achievement;
  std::string _endSprite;
  bool _speedUpForForceClose = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
