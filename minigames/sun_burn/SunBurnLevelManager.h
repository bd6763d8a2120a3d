#pragma once
// One treatment, the root of a level template: after the patient's entrance
// it runs the compress, salve and bandage stages in turn, each ending on the
// patient's OnStageCompleted; after the last the game finishes.
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/sun_burn/SunBurnSettings.h"
#include "minigames/sun_burn/SunBurnWoundedBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

class SunBurnBehaviourBase;
class SunBurnMinigameManager;

class SunBurnLevelManager : public engine::Component, public SunBurnLevelSettings, public Common::WiredComponent {
 public:
  SunBurnLevelManager() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<SunBurnBehaviourBase>> _stageControllers;  // in stage order
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<SunBurnWoundedBehaviour> _wounded;
  StageState _currentStageState = StageState::Compress;
  engine::Weak<SunBurnBehaviourBase> _currentSunBurnBehaviourBase;
  int _stageIndex = 0;
  int _stageScore = 50;
  float _finishAnimDelay = 0.2f;

  void Init(SunBurnMinigameManager& manager);
  void Init(GenericInputHandler& inputHandler);
  void StageCompleted();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void StartStage();
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
