#pragma once
// The scene controller: the heart-rate stage with the two syringes, then the
// ventilator stage, then the doctor's victory.
#include <vector>

#include "minigames/check_draw/CheckDrawLevelManager.h"
#include "minigames/check_draw/SerumBehaviour.h"
#include "minigames/check_draw/SyringeInputHandler.h"
#include "minigames/check_draw/VentilatorController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

struct ControllerSettings {
  float _firstStageAnimDelay = 1.5f;
  float _cbFirstWaitForEnterDelay = 2.0f;
  float _cbFirsStageActivateDelay = 2.8f;
  float _secondStageAnimDelay = 1.5f;
  float _cbSecondWaitForEnterDelay = 1.75f;
  float _cbSecondStageActivateDelay = 2.55f;
  float _finishAnimDelay = 2.5f;
  float _cbEndWaitForExitDelay = 0.2f;
  int _upperLimitRhythm = 75;  // the target heart rate, both ends included
  int _lowerLimitRhythm = 70;
};

class Controller : public engine::Component, public ControllerSettings {
 public:
  static Controller* Instance() { return statics->_instance.Get(); }

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }

  engine::Event<> OnFinish;
  engine::Event<> OnStageCompleted;

  // Every level plays the first level entry; the index is accepted and unused.
  void Init(int levelIndex);
  // The name the kit's controller-style manager starts a controller by.
  void Initialize(int levelIndex) { Init(levelIndex); }
  void StartFirstStage();
  void StartSecondStage();
  void FinishGame();
  void OnSerumFilled(float percentage);
  int CalculateRhythm() const;
  bool CheckRhythm(int rhythm) const { return _lowerLimitRhythm <= rhythm && rhythm <= _upperLimitRhythm; }
  void FirstStageCompleted();
  void OnSecondStageCompleted();
  void Update() override;

  bool IsFirstStage() const { return _isFirstStage; }

  // Set with the scene.
  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  engine::Weak<engine::Animator> _cameraAnim;
  engine::Weak<engine::Animator> _doctorAnim;
  engine::Weak<engine::Animator> _clipBoardAnim;
  engine::Weak<SerumBehaviour> _serum;
  engine::Weak<engine::Text> _text;
  engine::Weak<VentilatorController> _ventilator;
  engine::Weak<SyringeInputHandler> _inputHandler;
  engine::Weak<engine::GameObject> _input;
  engine::Weak<engine::GameObject> _iconHeart;
  engine::Weak<engine::GameObject> _iconHugs;
  std::vector<engine::Weak<CheckDrawLevelManager>> _levels;

 private:
  struct StaticState {
    engine::Weak<Controller> _instance;
  };
  static inline engine::Statics<StaticState> statics;

  const std::vector<engine::Weak<SyringeController>>& Syringes() const;
  // Whether what the syringes can still give brings the rate into range;
  // `fromFull` asks the same of freshly filled syringes.
  bool RangeReachable(bool fromFull) const;
  void RefillWhenOutOfReach();
  void ShowIcons(bool heart);
  void Trigger(const engine::Weak<engine::Animator>& animator, const char* trigger);
  void Play(const engine::Weak<engine::Animator>& animator, const char* state);

  engine::Weak<CheckDrawLevelManager> _currentLevel;
  int _rhythm = 0;
  bool _isFirstStage = false;
  bool _outOfReachLogged = false;
};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
