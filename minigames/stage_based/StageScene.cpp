/*
 * Scene-building steps shared by the stage games: the manager's feedback and canvas, a camera that
 * stages can turn, and objects hidden until their stage begins.
 */
#include "minigames/stage_based/StageScene.h"

#include <string>

#include <utility>

#include "core/config/FeedbackType.h"
#include "minigames/stage_based/TriggerStates.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::StageBased {

void SetUpStageManager(engine::World& world, StageMinigameManager& manager) {
  manager._gainScoreFeedbackTypes = {MiniGameSystem::GameData::FeedbackType::TextFeedback};
  engine::GameObject& root = manager.gameObject();
  manager._miniGameCanvas = &Common::OverlayCanvas(world, root, std::string(root.name()) + "Canvas");
}

TurningCamera AddTurningCamera(engine::Camera& camera, std::string animatorName, const CameraRotatorSettings& rotator) {
  engine::GameObject& object = camera.gameObject();
  // The names match the "Stage{n}" triggers StageLevel fires on later stages; stage 1 starts
  // without one.
  auto& animator = object.AddComponent<engine::Animator>(
      TriggerStates(std::move(animatorName), {{"Stage2", "Stage2"}, {"Stage3", "Stage3"}}));
  auto& turning = object.AddComponent<CameraRotator>();
  Common::Tune(turning, rotator);
  return {animator, turning};
}

// Listing the objects on the stage is what lets its InitStage switch them back on; deactivating
// alone would leave them hidden. Null pointers are not accepted.
void ClosedUntilStart(StageBase& stage, std::initializer_list<engine::GameObject*> objects) {
  for (engine::GameObject* object : objects) {
    stage._initiallyClosedObjects.push_back(object);
    object->SetActive(false);
  }
}

}  // namespace MiniGames::StageBased
