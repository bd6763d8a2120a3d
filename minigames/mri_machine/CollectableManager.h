#pragma once
// The metal-object stage: counts the level's objects as they are taken off and
// says so when the last one is.
#include <vector>

#include "minigames/mri_machine/CollectableBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

class CollectableManager : public engine::Component, public Common::WiredComponent {
 public:
  CollectableManager() : Component(NoUpdates{}) {}

  engine::Event<> OnCollectablesFound;

  // Set with the scene.
  std::vector<engine::Weak<CollectableBehaviour>> _collectableList;

  void Initialize();
  void Activate();
  void Deactivate();
  void OneMoreItemFound();

  float CurrentItemCount() const { return _currentItemCount; }
  float TotalItemCount() const { return _totalItemCount; }

  void ReportWiring(Common::WiringReport& report) override { report.NeedAll("_collectableList", _collectableList); }

 private:
  float _totalItemCount = 0.0f;
  float _currentItemCount = 0.0f;
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
