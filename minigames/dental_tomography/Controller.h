/*
 * Declares the component that holds the scene's handles and steps the game through its stages,
 * with the delays between them. The handles are weak and must be set before Init, which checks the
 * ones it cannot start without. After Init the public step methods follow one another through
 * events and delays, and need no outside call.
 */
#pragma once
// The scene controller: the scanner stage, then the tooth stage, then the outro.
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/dental_tomography/DentalTomographyLevelManager.h"
#include "minigames/dental_tomography/TomographyController.h"
#include "minigames/dental_tomography/ToothManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

// The waits of the flow, in order: before the scanner is activated, before the teeth are, after
// the last tap, and from the start of the outro to OnFinish.
struct ControllerSettings {
  float _firstStageAnimDelay = 1.5f;
  float _secondStageAnimDelay = 1.5f;
  float _toothAnim = 1.0f;
  float _finishAnimDelay = 2.5f;
};

class Controller : public engine::Component, public ControllerSettings {
 public:
  // Progress comes from events and delayed calls, so no per-frame update is needed.
  Controller() : Component(NoUpdates{}) {}

  // Null until Init has run, since Init is what registers the instance.
  static Controller* Instance() { return statics->_instance.Get(); }

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }

  engine::Event<> OnFinish;
  // Raised before the tooth stage is started, so listeners run ahead of the camera change.
  engine::Event<> OnStageCompleted;

  // Every level plays the first level entry; the index is accepted and unused.
  void Init(int levelIndex);
  // The name the kit's controller-style manager starts a controller by.
  void Initialize(int levelIndex) { Init(levelIndex); }
  void StartFirstStage();
  void OnFirstStageCompleted();
  void StartSecondStage();
  void OnSecondStageCompleted();
  void FinishGame();

  // Set with the scene.
  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  engine::Weak<ToothManager> _toothManager;
  engine::Weak<TomographyController> _tomographyController;
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::Animator> _camAnim;
  engine::Weak<engine::Animator> _womanAnim;
  engine::Weak<engine::GameObject> _tomographyDevice;
  std::vector<engine::Weak<DentalTomographyLevelManager>> _levels;

 private:
  struct StaticState {
    engine::Weak<Controller> _instance;
  };
  static inline engine::Statics<StaticState> statics;

  // Picked from the front of `_levels` by Init, which hands its teeth to the tooth manager.
  engine::Weak<DentalTomographyLevelManager> _currentLevel;
};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
