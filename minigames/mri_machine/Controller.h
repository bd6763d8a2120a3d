#pragma once
// The scene controller: after the camera's intro the metal objects come off,
// then the body parts are positioned, then a swipe pushes the stretcher into
// the machine and the outro plays. It reports a stage after the first two.
#include <string_view>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/mri_machine/Level.h"
#include "minigames/mri_machine/StretcherMovement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

struct ControllerSettings {
  float _endDelayTime = 2.5f;
  float _camAnimTime = 2.0f;
  float _firstStageDelay = 0.5f;
  float _secondStageDelay = 1.0f;
  float _thirdStageDelay = 0.5f;
};

class Controller : public engine::Component, public ControllerSettings, public Common::WiredComponent {
 public:
  // The animators' states and triggers the flow plays.
  static constexpr std::string_view CameraStage2 = "CameraStage2";
  static constexpr std::string_view CameraStage3 = "Stage3";
  static constexpr std::string_view PatientStage2Start = "PatientStage2Start";
  static constexpr std::string_view PatientBreathe = "PatientStage2BreatheLoop";
  static constexpr std::string_view PatientFinalStage = "PatientFinalStage";
  static constexpr std::string_view DoctorOutro = "DoctorOutro";

  Controller() : Component(NoUpdates{}) {}

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }

  engine::Event<> OnFinish;
  engine::Event<> OnStageCompleted;

  // Every level index plays the first level entry.
  void Initialize(int levelIndex);
  void StartFirstStage();
  void StartSecondStage();
  void StartThirdStage();
  void FinishGame();
  void PlayFirstStageAnim();
  void PlayFinishGameAnim();
  void OnCollectableItemFound();
  void OnTapped();
  void OnStretcherPushed();

  Level* CurrentLevel() const { return _currentLevel.Get(); }

  // Set with the scene.
  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  engine::Weak<StretcherMovement> _stretcher;
  engine::Weak<engine::Animator> _camAnim;
  engine::Weak<engine::Animator> _patientAnim;
  engine::Weak<engine::Animator> _doctorAnim;
  engine::Weak<engine::GameObject> _tutorialHand;
  engine::Weak<engine::GameObject> _input;
  engine::Weak<GenericInputHandler> _inputHandler;
  std::vector<engine::Weak<Level>> _levels;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  CollectableManager* Collectables() const;
  TapManager* Taps() const;

  engine::Weak<Level> _currentLevel;
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
