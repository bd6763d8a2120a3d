#pragma once
// The scene flow: when the hedgehog's intro ends the hand comes for the spines;
// with the last one out the spray follows after a pause, then the plaster;
// the patient's outro plays and, after a last pause, the game ends.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class HedgehogAnimationCallbackController;
class HedgehogAttackMiniGameManager;
class SpikeMaster;
class DoctorHandController;
class HedgehogSprayBubbleMaster;
class SprayController;
class PlasterController;

class MasterController : public engine::Component, public MasterSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view Outro = "Outro";

  MasterController() : Component(NoUpdates{}) {}

  engine::Weak<HedgehogAnimationCallbackController> _hedgehogAnimationCallbackController;
  engine::Weak<engine::GameObject> hand;
  engine::Weak<HedgehogAttackMiniGameManager> _miniGameManager;
  engine::Weak<SpikeMaster> _spikeMaster;
  engine::Weak<DoctorHandController> _handController;
  engine::Weak<HedgehogSprayBubbleMaster> _bubbleMaster;
  engine::Weak<SprayController> _sprayController;
  engine::Weak<PlasterController> _plasterController;
  engine::Weak<engine::Animator> _manAnimator;
  // Raised at the end; the scene connects it to the manager's Finish.
  engine::Event<> OnGameEndWithDelay;

  void StartFirstScene();
  void StartHand();
  void StartSecondScene();
  void StartThirdScene();
  void EndOfThirdScene();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void CompleteStage();

  bool _firstSceneStarted = false;
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
