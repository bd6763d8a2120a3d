#pragma once
// The scene controller: the X-ray section (drag the device over the fracture
// until the scan is full), then, after the patient has moved and the camera
// turned, the bandage section; one stage is reported at the end.
#include <string_view>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/xray_plaster/XRayPlasterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

class XRayController;
class XRayVisual;
class PlasterController;
class CameraController;
namespace Triggers {
class XRayDeviceTrigger;
class XRayTargetTrigger;
}  // namespace Triggers

class Controller : public engine::Component, public ControllerSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view WalkTrigger = "Walk";
  static constexpr std::string_view FinishTrigger = "Finish";

  Controller() : Component(NoUpdates{}) {}

  static Controller* Instance() { return statics->_instance.Get(); }

  // ---- set with the scene ----
  engine::Weak<engine::Camera> _gameCamera;
  engine::Weak<engine::Canvas> _gameCanvas;
  engine::Weak<GenericInputHandler> _genericInputHandler;
  engine::Weak<XRayController> _xRayController;
  engine::Weak<XRayVisual> _xRayVisual;
  engine::Weak<Triggers::XRayDeviceTrigger> _xRayDeviceTrigger;
  engine::Weak<Triggers::XRayTargetTrigger> _xRayTargetTrigger;
  engine::Weak<PlasterController> _plasterController;
  engine::Weak<CameraController> _cameraController;
  engine::Weak<engine::GameObject> _standardCharacter;
  engine::Weak<engine::Animator> _standardAnimator;
  engine::Weak<engine::Transform> _standardPlasterParentOnEnd;
  engine::Weak<engine::GameObject> _rewardedCharacter;
  engine::Weak<engine::Animator> _rewardedAnimator;
  engine::Weak<engine::Transform> _rewardedPlasterParentOnEnd;

  engine::Event<> OnFinish;
  engine::Event<> OnStageCompleted;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  int XRayTriggerStayFrameTargetCount() const { return _xRayTriggerStayFrameTargetCount; }
  bool XRayCounterFull() const { return _xRayCounterFull; }
  engine::Animator* PatientAnimator() const { return _patientAnimator.Get(); }

  // The level index is accepted and unused: every level plays this scene.
  void Init(int levelIndex);
  // The name the kit's controller-style manager starts a controller by.
  void Initialize(int levelIndex) { Init(levelIndex); }
  void OnXRayTriggerCounterRise(float ratio);
  void OnXraySectionFinished();
  void OnPlasterSectionStarted();
  void OnPlasterSectionFinished();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  struct StaticState {
    engine::Weak<Controller> _instance;
  };
  static inline engine::Statics<StaticState> statics;

  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Transform> _plasterParentOnEnd;
  bool _xRayCounterFull = false;
  bool _plasterFinished = false;
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
