/*
 * Runs the treatment as a queue: Start subscribes one handler to the tools, the bug and the wound,
 * and each signal retires the current tool and moves _index to the next. The delayed calls set up
 * in Start look at that same progress later. Once _index reaches the end of the list, the handler
 * asks the minigame manager to finish and ignores further signals.
 */
#include "minigames/bug_therapy/BugTherapyGameplayManager.h"

#include "minigames/bug_therapy/BugBehaviour.h"
#include "minigames/bug_therapy/BugTherapyMinigameManager.h"
#include "minigames/bug_therapy/WoundBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

using engine::Tween;

// Must come before Start, which subscribes to whatever bug is stored by then.
void BugTherapyGameplayManager::OnInstall(BugBehaviour* bugBehaviour) { _bugBehaviour = bugBehaviour; }

MedicalToolControllerBase* BugTherapyGameplayManager::CurrentTool() const {
  if (_index < 0 || _index >= static_cast<int>(_controllers.size())) return nullptr;
  return _controllers[static_cast<std::size_t>(_index)].Get();
}

void BugTherapyGameplayManager::Start() {
  for (auto& controller : _controllers)
    if (MedicalToolControllerBase* tool = controller.Get())
      tool->OnCompleted.Add(this, &BugTherapyGameplayManager::OnJobCompleted);
  if (BugBehaviour* bug = _bugBehaviour.Get())
    bug->OnJobCompleted.Add(this, &BugTherapyGameplayManager::OnJobCompleted);
  if (WoundBehaviour* wound = _woundBehaviour.Get())
    wound->OnJobCompleted.Add(this, &BugTherapyGameplayManager::OnJobCompleted);

  if (BugTherapyUIManager* ui = _uiManager.Get()) ui->Activate();
  MedicalToolControllerBase* first = CurrentTool();
  if (!first) {
    engine::Debug::LogError("BugTherapyGameplayManager: no tools to play with");
    return;
  }
  first->Initialize();
  // The tool may be gone when the 2.5 seconds are up, so the callback holds it weakly and tests
  // it.
  engine::Weak<MedicalToolControllerBase> tool(first);
  Tween::DelayedCall(gameObject(), ToolAppearsAfter, [tool] {
    if (tool) tool->gameObject().SetActive(true);
  });
  Tween::DelayedCall(gameObject(), FollowerStartsAfter, [this] {
    // Once the first tool is done the camera is moved by the flow, not followed.
    if (_index != 0) return;
    if (CameraFollower* follower = _cameraFollower.Get()) follower->SetEnabled(true);
  });
}

void BugTherapyGameplayManager::OnJobCompleted() {
  const int count = static_cast<int>(_controllers.size());
  // A signal that comes after the last tool has nothing left to complete.
  if (_index >= count) return;
  // Dispose comes before ++_index, because CurrentTool looks the tool up by _index.
  if (MedicalToolControllerBase* tool = CurrentTool()) tool->Dispose();
  if (BugTherapyUIManager* ui = _uiManager.Get()) ui->OnStageJobComplete();
  if (DoctorBehaviour* doctor = _doctorBehaviour.Get()) doctor->Clap();

  // With three tools, the steps 0 to 1 and 1 to 2 each pay 50; 2 to 3 skips the score and
  // finishes.
  ++_index;
  BugTherapyMinigameManager* manager = BugTherapyMinigameManager::Instance.Get();
  if (!manager) engine::Debug::LogError("BugTherapyGameplayManager: no running BugTherapy manager to report to");
  if (_index >= count) {
    if (manager) manager->FinishMiniGame(true, FinishDelay);
    return;
  }
  if (manager) {
    manager->StageCompleted(true);
    manager->GainScore(StageScore, {});
  }
  MedicalToolControllerBase* next = CurrentTool();
  if (next) {
    next->Initialize();
    next->gameObject().SetActive(true);
  }
  // The follower is switched off first, or it would pull against the tween for the same camera.
  if (CameraFollower* follower = _cameraFollower.Get()) {
    follower->SetEnabled(false);
    if (next) Tween::Move(follower->gameObject(), next->CameraPosition, CameraMoveSeconds);
  }
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
