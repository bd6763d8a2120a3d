#pragma once
// One level set-up of the pimple game: the squeeze stage (search, tutorial
// swipe on the first pimple, squeeze, search again) and then the cream stage
// (the tube over every hint), announcing each stage's end.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/ManagerStyles.h"
#include "minigames/common/Wiring.h"
#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class AcneBehaviour;
class AcneManager;
class AcneToolBehaviour;
class TubeBehaviour;

// Instance: the level initialised last; the cream hints reach the tube through it.
class PimpleBusterLevelManager : public engine::Component,
                                 public PimpleBusterLevelSettings,
                                 public Common::InstanceHolder<PimpleBusterLevelManager>,
                                 public Common::WiredComponent {
 public:
  PimpleBusterLevelManager() : Component(NoUpdates{}) {}

  engine::Event<> OnCompleted;  // the cream stage is over
  engine::Event<> OnFirstAcneFound;
  engine::Event<> OnFirstSwipeDone;
  engine::Event<> OnStageComplete;  // the squeeze stage is over

  // Set with the scene.
  engine::Weak<AcneToolBehaviour> _acneToolBehaviour;
  engine::Weak<PimpleBusterScripts::TubeBehaviour> _tubeBehaviour;
  engine::Weak<AcneManager> _acneManager;
  engine::Weak<GenericInputHandler> _inputManager;

  float _swipeThreshold = 0.0f;
  bool _isFirstAcneFound = false;
  int _totalAcneCount = 0;
  int _currentAcneSqueezedCnt = 0;
  engine::Weak<AcneBehaviour> _currBehaviour;

  PimpleBusterScripts::TubeBehaviour* TubeBehaviour() const { return _tubeBehaviour.Get(); }

  void Initialize();
  void StartFirstStage();
  // Squeezes the pimple found last.
  void ActivateSqueezing();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void OnAcneFound(AcneBehaviour& acne, engine::Transform& acneTransform);
  void OnDraggin(engine::PointerEventData& data);
  void OnAcneSqueezed();
  void StartSecondStage();
  void FinishLevel();
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
