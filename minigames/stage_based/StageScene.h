#pragma once
// The top of a stage game's scene, laid out alike in every game: the root with
// the game's manager (its kind, end score and text feedback), the game camera,
// the overlay canvas "<root>Canvas", and the picker "Gameplay" with one level
// object per variant.
#include <string>
#include <string_view>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/stage_based/StageMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {
class Camera;
}

namespace MiniGames::StageBased {

struct StageSceneNames {
  std::string_view root;
  std::string_view camera;
};

// Sets the manager's kind, end score, feedback, camera and canvas.
engine::Camera& SetUpStageManager(engine::World& world, engine::GameObject& root, StageMinigameManager& manager,
                                  MiniGameSystem::GameData::MiniGameTypes type, int endGameScore,
                                  std::string_view cameraName, const Common::GameCameraSettings& camera);

template <class Manager, class Gameplay, class Level>
struct StageScene {
  engine::GameObject* root;
  Manager* manager;
  engine::Camera* camera;
  Gameplay* gameplay;
  Level* firstLevel;  // null when the settings name no variant
};

// `Variants` is the settings' list of levels, each with its `id`.
template <class Manager, class Gameplay, class Level, class Variants>
StageScene<Manager, Gameplay, Level> BuildStageScene(engine::World& world, StageSceneNames names,
                                                     MiniGameSystem::GameData::MiniGameTypes type, int endGameScore,
                                                     const Common::GameCameraSettings& camera,
                                                     const Variants& variants) {
  engine::GameObject& root = world.CreateObject(names.root);
  auto& manager = root.AddComponent<Manager>();
  engine::Camera& gameCamera = SetUpStageManager(world, root, manager, type, endGameScore, names.camera, camera);
  auto& gameplay = Common::Child(world, root, "Gameplay").AddComponent<Gameplay>();
  manager._gameplay = &gameplay;
  Level* first = nullptr;
  for (const auto& variant : variants) {
    auto& level = Common::Child(world, gameplay.gameObject(), Common::VariantObjectName(variant.id))
                      .template AddComponent<Level>();
    gameplay._levelsList.push_back(&level);
    if (!first) first = &level;
  }
  return {&root, &manager, &gameCamera, &gameplay, first};
}

}  // namespace MiniGames::StageBased
