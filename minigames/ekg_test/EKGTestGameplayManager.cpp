/*
 * Chains the two stages by callbacks. Start initialises the electrode stage and then listens for
 * its completion, which sends the camera to the treadmill; the end of that camera turn initialises
 * the tap stage.
 */
#include "minigames/ekg_test/EKGTestGameplayManager.h"

#include "minigames/ekg_test/EKGTestMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

namespace {
// The treadmill view.
const engine::Vector3 TreadmillCameraPosition{0.0f, 3.6f, -5.77f};
constexpr float TreadmillCameraAngle = 22.0f;
constexpr float CameraMoveTime = 1.0f;
}  // namespace

void EKGTestGameplayManager::Start() {
  if (ElectrodeStageManager* stage = _electrodeStageManager.Get()) {
    stage->Initialize();
    stage->OnStageCompleted.Add(this, &EKGTestGameplayManager::OnElectrodeStageCompleted);
  }
}

void EKGTestGameplayManager::OnElectrodeStageCompleted() {
  EKGTestMinigameManager* manager = EKGTestMinigameManager::Instance.Get();
  engine::Camera* camera = manager ? manager->MiniGameCamera() : nullptr;
  // The tap stage is started from the tween below, so without a camera it does not begin.
  if (!camera) return;
  engine::Tween::Move(camera->gameObject(), TreadmillCameraPosition, CameraMoveTime);
  engine::Weak<EKGTestGameplayManager> self(this);
  // Move and turn take the same time, so the turn's end stands for both.
  engine::Tween::RotateX(camera->gameObject(), TreadmillCameraAngle, CameraMoveTime).SetOnComplete([self] {
    EKGTestGameplayManager* flow = self.Get();
    if (EKGTapTapBehaviour* tap = flow ? flow->_tapTapBehaviour.Get() : nullptr) tap->Initialize();
  });
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
