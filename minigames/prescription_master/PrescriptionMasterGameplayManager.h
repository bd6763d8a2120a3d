#pragma once
// The level's flow: two prescriptions in turn. For each page a patient asks in
// a speech bubble, the camera focuses on the clipboard and the pencil draws
// until the page is judged; the patient reacts, the page pays its score and is
// reported whatever the verdict, and after the second the doctor leaves and the
// game is won.
#include <functional>
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/prescription_master/PrescriptionMasterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

class PencilBehaviour;
class PencilController;
class DrawingCorrectionChecker;
class ClipboardBehaviour;

class PrescriptionMasterGameplayManager : public engine::Component,
                                          public PrescriptionMasterGameplaySettings,
                                          public Common::WiredComponent {
 public:
  static constexpr std::string_view BoardFocusTrigger = "CameraBoardFocus";
  static constexpr std::string_view PatientFocusTrigger = "CameraPatientFocus";
  static constexpr std::string_view GameEndTrigger = "CameraGameEnd";
  static constexpr std::string_view SuccessTrigger = "Success";
  static constexpr std::string_view FailTrigger = "Fail";
  static constexpr std::string_view WalkInTrigger = "WP2WalkEnterance";
  static constexpr std::string_view OutroTrigger = "DoctorOutro";

  // ---- set with the scene ----
  engine::Weak<PencilBehaviour> _pencilBehaviour;
  engine::Weak<PencilController> _pencilController;
  engine::Weak<DrawingCorrectionChecker> _drawingCorrectionChecker;
  engine::Weak<ClipboardBehaviour> _clipboardBehaviour;
  engine::Weak<engine::GameObject> _pencil;
  engine::Weak<engine::Animator> _patientAnimatorFirst;
  engine::Weak<engine::Animator> _patientAnimatorSecond;
  engine::Weak<engine::Animator> _patientAnimatorThird;
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<engine::Animator> _doctorAnimator;
  std::vector<engine::Weak<engine::GameObject>> _bubbles;

  void Start() override;
  void OnDrawLevelStarted();
  void OnDrawLevelCompleted(bool success);
  void OnSecondLevelStarted();
  void OnSecondLevelCompleted(bool success);
  void LevelEnd(bool success);
  void PlayEndAnimationWithDelay(bool success);
  engine::Routine FinishGameFlow();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void ShowBubble(std::size_t page, float delay);
  void HideBubble(std::size_t page);
  void StartDrawing();

  int _stageCounter = 0;
};

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
