#pragma once
// Counts the tartar stones of one variant as they are knocked off and tells the
// scene controller after each.
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class StoneBehaviour;

class StoneController : public engine::Component, public Common::WiredComponent {
 public:
  StoneController() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<StoneBehaviour>> _stoneBehaviours;  // set with the template

  void Init();
  void Activate();
  void OnToothStoneFound();
  bool IsAllStonesFound() const { return _totalStoneCount <= _currentStoneCount; }

  float TotalStoneCount() const { return _totalStoneCount; }
  float CurrentStoneCount() const { return _currentStoneCount; }

  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_stoneBehaviours", _stoneBehaviours); }

 private:
  float _totalStoneCount = 0.0f;
  float _currentStoneCount = 0.0f;
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
