/*
 * Turns LabColorSortSettings into a scene: a root with its manager and canvas, a hidden tutorial
 * hand, and one level object per set-up holding a row of tubes. BuildLabColorSort works from the
 * top down, calling BuildTube for each tube, keeping the returned controller in its level and the
 * level in the manager. The parts of a tube are joined by pointers as they are created.
 * LabColorSortTemplate hands the builder and its settings over to become a prefab.
 */
#include "minigames/lab_color_sort/LabColorSortTemplate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/lab_color_sort/ColorSortLevelManager.h"
#include "minigames/lab_color_sort/ColorSortTubeBehaviour.h"
#include "minigames/lab_color_sort/ColorSortTubeController.h"
#include "minigames/lab_color_sort/LabColorSortMinigameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"

namespace MiniGames::LabColorSort_Minigame {

using namespace LabColorSortScripts;
namespace Names = LabColorSortNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::LabColorSort, Names::Root, Names::Camera};
using engine::GameObject;
using engine::Vector3;

namespace {

ColorSortTubeController& BuildTube(engine::World& world, GameObject& level, int index, float x,
                                   const std::vector<engine::Color>& layers, const std::string& levelId,
                                   const LabColorSortSettings& s) {
  GameObject& object = Child(world, level, std::string(Names::TubePrefix) + std::to_string(index), {x, 0.0f, 0.0f});
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = "TestTube";
  // Each tube gets a material of its own, so layer colours or a tilt set on one tube's material do
  // not show in the others.
  renderer.SetSharedMaterial(std::make_shared<engine::Material>("Liquid", "Lab/LayeredLiquid"));
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.size = s.tubeSize;

  auto& liquid = object.AddComponent<ColorSortTubeBehaviour>();
  Common::Tune(liquid, s.liquid);
  liquid._renderer = &renderer;
  // Layers above MaxLayers are logged and dropped from the top, because the liquid has four colour
  // properties and four quarter fills. Five layers give a count of 4 and copy indices 0 to 3; an
  // empty tube gets 0 and copies nothing.
  if (layers.size() > static_cast<std::size_t>(MaxLayers))
    engine::Debug::LogErrorFormat("LabColorSort level {}: tube {} has {} layers; it keeps the lowest {}", levelId,
                                  index, layers.size(), MaxLayers);
  liquid.numberOfColorsInBottle = static_cast<int>(std::min(layers.size(), static_cast<std::size_t>(MaxLayers)));
  for (int i = 0; i < liquid.numberOfColorsInBottle; ++i)
    liquid._bottleColors[static_cast<std::size_t>(i)] = layers[static_cast<std::size_t>(i)];
  // As a child of the tube, the lip travels and tilts with it. The default offset of 0.5 is half
  // the tube's height of 1.
  liquid._rotatePoint = &Child(world, object, Names::Lip, s.lip).transform();
  auto& stream = Child(world, object, Names::Stream).AddComponent<engine::LineRenderer>();
  stream.startWidth = s.streamWidth;
  stream.endWidth = s.streamWidth;
  // The stream starts disabled, so no line shows until it is enabled for a pour.
  stream.SetEnabled(false);
  liquid._lineRenderer = &stream;

  auto& tube = object.AddComponent<ColorSortTubeController>();
  Common::Tune(tube, s.tube);
  tube._tubeBehaviour = &liquid;
  tube._collider = &collider;
  // This is where another tube goes to pour into this one, not where this one goes. By default a
  // tube at x -1.25 has it at x -1.15, raised by 0.35 and 0.3 nearer the camera.
  tube._targetMovePos = &Child(world, object, Names::PourPlace, s.pourPlace).transform();
  return tube;
}

}  // namespace

GameObject& BuildLabColorSort(engine::World& world, const LabColorSortSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<LabColorSortMinigameManager>(world, Opening, s);
  manager._finishDelay = s.finishDelay;
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "LabColorSortCanvas");

  GameObject& hand = Child(world, root, Names::TutorialHand, s.tutorialHandPosition);
  hand.AddComponent<engine::MeshRenderer>().mesh = "TutorialHand";
  // The trigger name comes from the same constant that SetTutorialAnim compares with, so the two
  // cannot drift apart.
  manager._tutorialHand = &hand.AddComponent<engine::Animator>(Common::TriggerController(
      "TutorialHand", {std::string(LabColorSortMinigameManager::SecondTubeTrigger)}, s.clipLength));
  hand.SetActive(false);

  // An empty list is only logged: the root is still built and returned, with no level in the
  // manager.
  if (s.levels.empty()) engine::Debug::LogError("LabColorSort template: no level set-ups; the game cannot start");
  GameObject& levels = Child(world, root, Names::Levels);
  for (const LabColorSortLevelSettings& data : s.levels) {
    GameObject& levelObject = Child(world, levels, Common::VariantObjectName(data.id));
    auto& level = levelObject.AddComponent<ColorSortLevelManager>();
    Common::Tune(level, s.level);
    // These two values differ per level, so they come from the level's own data; the shared level
    // settings hold just the finish delay.
    level._colorCount = data._colorCount;
    level._isTutorialLevel = data._isTutorialLevel;
    // Centres the row on x 0. Six tubes at spacing 0.5 start at -0.5 * 0.5 * 5 = -1.25 and end at
    // 1.25; five run from -1 to 1.
    const float left = -0.5f * s.tubeSpacing * static_cast<float>(data.tubes.size() - 1);
    for (std::size_t i = 0; i < data.tubes.size(); ++i)
      level._tubeControllers.emplace_back(&BuildTube(world, levelObject, static_cast<int>(i),
                                                     left + s.tubeSpacing * static_cast<float>(i), data.tubes[i],
                                                     data.id, s));
    // The order of the settings is kept because the manager picks a level by variant index;
    // reordering them changes which rack an index opens.
    manager._levels.emplace_back(&level);
  }
  return root;
}

engine::Prefab LabColorSortTemplate(LabColorSortSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::LabColorSort, &BuildLabColorSort, std::move(settings));
}

}  // namespace MiniGames::LabColorSort_Minigame
