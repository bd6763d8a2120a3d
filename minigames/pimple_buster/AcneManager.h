#pragma once
// The pimples of one level: starts each stage on all of them and counts the
// covered hints, announcing when every one is done.
#include <optional>
#include <vector>

#include "minigames/common/CompletionCounter.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class AcneBehaviour;

class AcneManager : public engine::Component, public Common::WiredComponent {
 public:
  AcneManager() : Component(NoUpdates{}) {}

  // Every hint is done.
  engine::Event<> OnAcneCompleted;

  // Set with the scene: the level's pimples.
  std::vector<engine::Weak<AcneBehaviour>> _acneHintBehaviourList;

  // Hides the pimples and starts counting; the number of pimples.
  int Initialize();
  void ActivateFirstStep();
  void ActivateSecondStage();

  int CurrentAcneCount() const { return _counter ? _counter->Counter() : 0; }
  int TotalAcneCount() const { return _totalAcneCount; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  std::optional<Common::CompletionCounter> _counter;
  int _totalAcneCount = 0;
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
