#pragma once
// The game's flow: the tools in order, each brought in when the previous one's
// job is done; each end passes a stage icon and makes the doctor clap, and the
// last one finishes the level.
#include <vector>

#include "core/followers/CameraFollower.h"
#include "minigames/bug_therapy/BugTherapyUIManager.h"
#include "minigames/bug_therapy/DoctorBehaviour.h"
#include "minigames/bug_therapy/MedicalToolControllerBase.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class BugBehaviour;
class WoundBehaviour;

class BugTherapyGameplayManager : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_uiManager", static_cast<bool>(_uiManager));
    report.Need("_woundBehaviour", static_cast<bool>(_woundBehaviour));
    report.Need("_doctorBehaviour", static_cast<bool>(_doctorBehaviour));
    report.Need("_cameraFollower", static_cast<bool>(_cameraFollower));
    report.NeedAll("_controllers", _controllers);
  }

  static constexpr int StageScore = 50;
  static constexpr float FinishDelay = 1.5f;
  static constexpr float ToolAppearsAfter = 2.5f;
  static constexpr float FollowerStartsAfter = 3.4f;
  static constexpr float CameraMoveSeconds = 0.5f;

  // In order of use: spray, tweezers, plaster.
  std::vector<engine::Weak<MedicalToolControllerBase>> _controllers;
  engine::Weak<BugTherapyUIManager> _uiManager;
  engine::Weak<WoundBehaviour> _woundBehaviour;
  engine::Weak<DoctorBehaviour> _doctorBehaviour;
  engine::Weak<CameraFollower> _cameraFollower;

  void OnInstall(BugBehaviour* bugBehaviour);
  void Start() override;
  // A tool's job is done: the next tool, or the end of the level.
  void OnJobCompleted();

  int CurrentToolIndex() const { return _index; }
  MedicalToolControllerBase* CurrentTool() const;

 private:
  engine::Weak<BugBehaviour> _bugBehaviour;
  int _index = 0;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
