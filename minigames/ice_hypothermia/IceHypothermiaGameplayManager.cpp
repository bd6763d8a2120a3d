/*
 * Connects the intro, the torch and the patient into one sequence. The animation event initializes
 * the torch, and the patient's completion, subscribed to in Start, disposes of it and ends the
 * game. Each step checks its own references, so an unassigned one skips only what depends on it.
 */
#include "minigames/ice_hypothermia/IceHypothermiaGameplayManager.h"

#include "minigames/ice_hypothermia/FireTorchController.h"
#include "minigames/ice_hypothermia/HypothermiaPatient.h"
#include "minigames/ice_hypothermia/IceHypothermiaMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

void IceHypothermiaGameplayManager::Start() {
  if (HypothermiaPatient* patient = _hypothermiaPatient.Get())
    patient->OnCompleted.Add(this, &IceHypothermiaGameplayManager::OnHypothermiaCompleted);
}

bool IceHypothermiaGameplayManager::OnAnimationEvent(std::string_view function,
                                                     const engine::AnimationEventArg& /*arg*/) {
  // Returning false tells the caller that an event with another name was not handled here.
  if (function != AnimationFinished) return false;
  OnAnimationFinished();
  return true;
}

void IceHypothermiaGameplayManager::OnAnimationFinished() {
  if (FireTorchController* torch = _fireTorchController.Get()) torch->Initialize();
}

void IceHypothermiaGameplayManager::OnHypothermiaCompleted() {
  // Done before the manager lookup, so the torch leaves even when no manager instance exists.
  if (FireTorchController* torch = _fireTorchController.Get()) torch->Dispose();
  IceHypothermiaMinigameManager* manager = IceHypothermiaMinigameManager::Instance.Get();
  if (!manager) return;
  manager->FinishMiniGame(true, _finishDelay);
  // The move ends 1.25 seconds after completion (0.25 delay plus 1.0), inside the finish delay of
  // 1.5, so the closing view is reached first.
  if (engine::Camera* camera = manager->MiniGameCamera())
    engine::Tween::MoveLocal(camera->gameObject(), _cameraEnd, _cameraSeconds)
        .SetDelay(_cameraDelay)
        .SetEase(engine::EaseType::InOutQuint);
}

void IceHypothermiaGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_fireTorchController", static_cast<bool>(_fireTorchController));
  report.Need("_hypothermiaPatient", static_cast<bool>(_hypothermiaPatient));
}

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
