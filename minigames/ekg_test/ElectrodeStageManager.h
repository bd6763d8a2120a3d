#pragma once
// The electrode stage: done when every electrode of the level is on its point.
#include <vector>

#include "minigames/ekg_test/ElectrodeBehaviour.h"
#include "minigames/ekg_test/ElectrodeController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

class ElectrodeStageManager : public engine::Component {
 public:
  ElectrodeStageManager() : Component(NoUpdates{}) {}

  engine::Event<> OnStageCompleted;

  void Initialize();
  void OnElectrodeAttached();

  int ElectrodesAttached() const { return _electrodeAttached; }

  // Set with the scene.
  std::vector<engine::Weak<ElectrodeBehaviour>> _electrodes;
  engine::Weak<ElectrodeController> _electrodeController;

 private:
  int _electrodeAttached = 0;
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
