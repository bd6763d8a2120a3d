#pragma once
// The top of a stage game's scene, laid out alike in every game: the kit's
// opening (root, manager with its kind and end score, game camera), the text
// feedback, the overlay canvas "<root>Canvas", and the picker "Gameplay" with
// one level object per variant.
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/stage_based/CameraRotator.h"
#include "minigames/stage_based/StageBase.h"
#include "minigames/stage_based/StageGameplay.h"
#include "minigames/stage_based/StageLevel.h"
#include "minigames/stage_based/StageMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {
class Animator;
}

namespace MiniGames::StageBased {

// The text feedback and the overlay canvas of a manager whose opening is made.
void SetUpStageManager(engine::World& world, StageMinigameManager& manager);

// The opening of a stage game's template, with the end-game score and camera of its settings.
template <class Manager, class Settings>
Common::MiniGameTop<Manager> StageRoot(engine::World& world, const Common::MiniGameOpening& opening,
                                       const Settings& settings) {
  const auto top = Common::MiniGameRoot<Manager>(world, opening, settings);
  SetUpStageManager(world, top.manager);
  return top;
}

template <class M, class G, class L>
struct StageScene {
  using Manager = M;
  using Gameplay = G;
  using Level = L;

  Manager& manager;
  engine::GameObject& root;
  engine::Camera& camera;
  Gameplay& gameplay;
  Level* firstLevel;  // null when the settings name no variant
};

// The opening and the picker, with one level per entry of the settings' `levels` (each with its `id`).
template <class Scene, class Settings>
Scene BuildStageScene(engine::World& world, const Common::MiniGameOpening& opening, const Settings& settings) {
  using Gameplay = typename Scene::Gameplay;
  using Level = typename Scene::Level;
  const auto top = StageRoot<typename Scene::Manager>(world, opening, settings);
  auto& gameplay = Common::Child(world, top.root, "Gameplay").template AddComponent<Gameplay>();
  top.manager._gameplay = &gameplay;
  Level* first = nullptr;
  for (const auto& variant : settings.levels) {
    auto& level = Common::Child(world, gameplay.gameObject(), Common::VariantObjectName(variant.id))
                      .template AddComponent<Level>();
    gameplay._levelsList.push_back(&level);
    if (!first) first = &level;
  }
  return {top.manager, top.root, top.camera, gameplay, first};
}

// The camera of a game whose stages turn it: its "Stage2" and "Stage3" trigger animator and its rotator.
struct TurningCamera {
  engine::Animator& animator;
  CameraRotator& rotator;
};
TurningCamera AddTurningCamera(engine::Camera& camera, std::string animatorName, const CameraRotatorSettings& rotator);

// A stage's objects kept shut until it starts: listed on the stage and inactive from now on.
void ClosedUntilStart(StageBase& stage, std::initializer_list<engine::GameObject*> objects);

}  // namespace MiniGames::StageBased
