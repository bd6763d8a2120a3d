#include "minigames/stage_based/StageScene.h"

#include "core/config/FeedbackType.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::StageBased {

engine::Camera& SetUpStageManager(engine::World& world, engine::GameObject& root, StageMinigameManager& manager,
                                  MiniGameSystem::GameData::MiniGameTypes type, int endGameScore,
                                  std::string_view cameraName, const Common::GameCameraSettings& camera) {
  manager._gameType = type;
  manager._endGameScore = endGameScore;
  manager._gainScoreFeedbackTypes = {MiniGameSystem::GameData::FeedbackType::TextFeedback};
  engine::Camera& gameCamera = Common::GameCamera(world, root, cameraName, camera);
  manager._miniGameCamera = &gameCamera;
  auto& canvas = Common::Child(world, root, std::string(root.name()) + "Canvas").AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  manager._miniGameCanvas = &canvas;
  return gameCamera;
}

}  // namespace MiniGames::StageBased
