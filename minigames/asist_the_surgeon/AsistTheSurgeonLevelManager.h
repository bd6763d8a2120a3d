#pragma once
// One level of the game as scene data: the instruments on the tray, one
// request icon per stage in stage order, and the countdown.
#include <vector>

#include "minigames/asist_the_surgeon/BubbleBehaviour.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class ObjectController;

class AsistTheSurgeonLevelManager : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.NeedAll("_objectControllers", _objectControllers);
    report.NeedAll("_bubbleBehaviours", _bubbleBehaviours);
  }

  AsistTheSurgeonLevelManager() : Component(NoUpdates{}) {}

  const std::vector<engine::Weak<ObjectController>>& ObjectControllers() const { return _objectControllers; }
  // Their count is the number of stages.
  const std::vector<engine::Weak<BubbleBehaviour>>& BubbleBehaviours() const { return _bubbleBehaviours; }
  float Duration() const { return _duration; }

  std::vector<engine::Weak<ObjectController>> _objectControllers;
  std::vector<engine::Weak<BubbleBehaviour>> _bubbleBehaviours;
  float _duration = 0;  // seconds
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
