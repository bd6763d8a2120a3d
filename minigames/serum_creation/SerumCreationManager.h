#pragma once
// The serum game's flow: the camera comes to the table and the syringe is
// handed over; a docked syringe is emptied into the serum's next layer by the
// plunger push, a wrong one into the trash bin; after the recipe's last
// injection the camera goes to the patient and the game finishes.
#include "minigames/common/Wiring.h"
#include "minigames/serum_creation/CameraBehaviour.h"
#include "minigames/serum_creation/InjectionController.h"
#include "minigames/serum_creation/SerumCreationAnimationController.h"
#include "minigames/serum_creation/SerumCreationSettings.h"
#include "minigames/serum_creation/SerumPieces.h"
#include "minigames/serum_creation/SyringeBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

class SerumCreationManager : public engine::Component, public SerumFlowSettings, public Common::WiredComponent {
 public:
  SerumCreationManager() : Component(NoUpdates{}) {}

  engine::Weak<CameraBehaviour> _cameraBehaviour;
  engine::Weak<SerumBehaviour> _serumBehaviour;
  engine::Weak<TrashBinBehaviour> _trashBinBehaviour;
  engine::Weak<SyringeBehaviour> _syringeBehaviour;
  engine::Weak<InjectionController> _injectionController;
  engine::Weak<SerumCreationAnimationController> _animation;
  bool _lastInjection = false;
  bool _firstInjection = true;

  void Initialize();
  void GetTrashBin();
  void SetInjectionStage(bool lastInjection);
  void SendTrashBin();
  void SetFillingStage();
  void StartFilling(float weight);
  void FirstTimeTouched();
  void GameFinish();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Subscribe(bool on);
};

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
