#pragma once
// The stage flow: electrodes first, then the camera moves to the treadmill and
// the tap stage begins.
#include "minigames/ekg_test/EKGTapTapBehaviour.h"
#include "minigames/ekg_test/ElectrodeStageManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

class EKGTestGameplayManager : public engine::Component {
 public:
  void Start() override;
  void OnElectrodeStageCompleted();

  // Set with the scene.
  engine::Weak<ElectrodeStageManager> _electrodeStageManager;
  engine::Weak<EKGTapTapBehaviour> _tapTapBehaviour;
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
