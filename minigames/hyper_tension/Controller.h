#pragma once
// The scene controller: the cuff section (swipe right to wrap the cuff), then
// the pump section (tap to keep the needle in the moving zone until the bar is
// done), then the finish animation; each step runs once. It also rate-limits
// the sections' haptics.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/ManagerStyles.h"
#include "minigames/common/Wiring.h"
#include "minigames/hyper_tension/HyperTensionSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::HyperTension_Minigame::HyperTensionScripts {

class BandController;
class TensionController;

class Controller : public engine::Component,
                   public ControllerSettings,
                   public Common::InstanceHolder<Controller>,
                   public Common::WiredComponent {
 public:
  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<BandController> _bandController;
  engine::Weak<TensionController> _tensionController;
  engine::Weak<engine::Animator> _characterAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<engine::GameObject> _finishAnimObject;

  engine::Event<> OnFinish;
  // Never raised: the game reports no stage.
  engine::Event<> OnStageCompleted;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  GenericInputHandler* InputHandler() const { return _inputHandler.Get(); }

  // The level index is accepted and not used.
  void Init(int levelIndex);
  // The name the kit's controller-style manager starts a controller by.
  void Initialize(int levelIndex) { Init(levelIndex); }
  void BandSwipeSection_Start();
  void BandSwipeSection_End();
  void TensionSection_Start();
  void TensionSection_End();
  void FinishGame();
  // At most one such haptic per _vibrationWaitTime; the others are dropped.
  void VibrateTransient(float intensity, float sharpness);

  bool GameFinished() const { return _gameFinished; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Routine Finish();

  bool _gameFinished = false;
  bool _bandSectionFinished = false;
  bool _tensionSectionFinished = false;
  bool _vibrated = false;
};

}  // namespace MiniGames::HyperTension_Minigame::HyperTensionScripts
