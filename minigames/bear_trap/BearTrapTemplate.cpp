/*
 * Builds the bear trap scene from one settings record. The root, camera, touch area and camera
 * controller are made once, then each level entry gets its own tree with leg, trap, resolver,
 * roller, sock and tutorial hand. The three Build helpers each return the component that the level
 * manager stores, and the finished level is appended to the game manager. The resolver, the
 * roller's holder, the sock and the hand are left inactive here, so later code has to activate
 * them when their moment comes.
 */
#include "minigames/bear_trap/BearTrapTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/bear_trap/BearTrapCompressionSock.h"
#include "minigames/bear_trap/BearTrapLevelManager.h"
#include "minigames/bear_trap/BearTrapMinigameManager.h"
#include "minigames/bear_trap/BearTrapResolverController.h"
#include "minigames/bear_trap/BearTrapRollerBehaviour.h"
#include "minigames/bear_trap/BearTrapRollerController.h"
#include "minigames/bear_trap/BearTrapWoundedBehaviour.h"
#include "minigames/bear_trap/BearTrapWoundedBlend.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

namespace Scene = BearTrapScene;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::BearTrap, Scene::Root, Scene::Camera};

namespace {

// Converts a level entry's jaw into the part that the resolver turns. The lower clamp is fixed at
// 0, so an entry chooses only the upper one: a default jaw runs from 0 to 40, those of AJc from 0
// to 50.
BearTrapResolverController::ResolverBehaviour::TrapPart Jaw(GameObject& piece, const BearTrapJaw& jaw) {
  BearTrapResolverController::ResolverBehaviour::TrapPart part;
  part._rotateAxis = jaw.axis;
  part._piece = &piece;
  part._angleMinClamp = 0.0f;
  part._angleMaxClamp = jaw.openAngle;
  part._completedRotation = jaw.completedRotation;
  return part;
}

// The trap and the resolver tool are siblings under the level, so moving either one leaves the
// other in place. The jaws are children of the trap and go with it.
BearTrapResolverController& BuildResolver(engine::World& world, GameObject& level, const BearTrapLevel& data,
                                          const BearTrapSettings& s) {
  GameObject& trap = ChildAt(world, level, "Trap", s.trapPosition);
  trap.AddComponent<engine::MeshRenderer>().mesh = "BearTrap";
  GameObject& left = Child(world, trap, "LeftJaw", {-0.3f, 0.0f, 0.0f});
  left.AddComponent<engine::MeshRenderer>().mesh = "BearTrapJaw";
  GameObject& right = Child(world, trap, "RightJaw", {0.3f, 0.0f, 0.0f});
  right.AddComponent<engine::MeshRenderer>().mesh = "BearTrapJaw";

  // The start point differs from the tuned _initPosition only in x (3.5 against 0.9 by default).
  // Keep y and z equal in both if the tool should come in level.
  GameObject& object = ChildAt(world, level, Scene::Resolver, s.resolverOutside);
  auto& resolver = object.AddComponent<BearTrapResolverController>();
  Common::Tune(resolver, s.resolver);
  GameObject& arm = Child(world, object, "Arm");
  Child(world, arm, Scene::ArmHandle, {0.0f, 0.8f, 0.0f}).AddComponent<engine::MeshRenderer>().mesh = "LeverHandle";
  GameObject& screw = Child(world, object, "Screw");
  screw.AddComponent<engine::MeshRenderer>().mesh = "LeverScrew";
  // The arm is the rotated object, not the whole tool. The handle is a child 0.8 above the arm's
  // pivot and swings with it, while the screw is the arm's sibling and needs a rotate part of its
  // own.
  resolver._rotateObject = &arm.transform();
  resolver._resolverBehaviour._leftPart = Jaw(left, data.leftJaw);
  resolver._resolverBehaviour._rightPart = Jaw(right, data.rightJaw);
  resolver._resolverBehaviour._trap = &trap;
  resolver._resolverBehaviour._outPosition = s.trapOutPosition;
  resolver._resolverBehaviour._outTime = s.trapOutTime;
  BearTrapResolverController::RotatePart turn;
  turn._rotateAxis = Axis::Y;
  turn._piece = &screw;
  // The default of 3600 allows ten full turns of 360 degrees.
  turn._angleMaxClamp = s.screwTurnLimit;
  resolver._rotateParts.push_back(turn);
  object.SetActive(false);
  return resolver;
}

// The controller sits on an object of its own, apart from the holder and drum that it is given.
// Deactivating the holder at the end therefore hides the tool without deactivating the
// controller's object.
BearTrapRollerController& BuildRoller(engine::World& world, GameObject& level, const BearTrapSettings& s) {
  auto& roller = Child(world, level, "Roller").AddComponent<BearTrapRollerController>();
  Common::Tune(roller, s.roller);
  GameObject& parent = ChildAt(world, level, Scene::RollerParent, s.rollerOutside);
  parent.AddComponent<engine::MeshRenderer>().mesh = "RollerHolder";
  GameObject& drum = Child(world, parent, "RollerDrum");
  drum.AddComponent<engine::MeshRenderer>().mesh = "RollerDrum";
  // The trigger and the roller behaviour share the drum, so the contact area travels with the drum
  // wherever the holder is moved.
  Common::KinematicTrigger<engine::BoxCollider>(drum).size = s.rollerSize;
  auto& behaviour = drum.AddComponent<BearTrapRollerBehaviour>();
  behaviour._blendTime = s.blendTime;
  roller._rollerBehaviour = &behaviour;
  roller._parent = &parent.transform();
  roller._roller = &drum.transform();
  parent.SetActive(false);
  return roller;
}

// One skinned mesh shows all the wounds, with one blend shape per entry in woundHeights. The mesh
// model needs at least that many shapes.
BearTrapWoundedBehaviour& BuildLeg(engine::World& world, GameObject& level, const BearTrapLevel& data,
                                   const BearTrapSettings& s) {
  GameObject& legObject = Child(world, level, Scene::Leg);
  auto& mesh = legObject.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.sharedMesh = "WoundedLeg";
  mesh.SetBlendShapeCount(static_cast<int>(data.woundHeights.size()));
  auto& leg = legObject.AddComponent<BearTrapWoundedBehaviour>();
  leg._animator = &legObject.AddComponent<engine::Animator>(
      Common::TriggeredStates("Leg", {{BearTrapWoundedBehaviour::IdleTrigger, s.legClipLength},
                                      {BearTrapWoundedBehaviour::FinishTrigger, s.legClipLength}}));
  // Too few wounds are only logged, and the level is still built. AJa has exactly two, so removing
  // one of its heights would trigger this message.
  if (data.woundHeights.size() < static_cast<std::size_t>(BearTrapRollerBehaviour::WoundsToHeal))
    engine::Debug::LogErrorFormat("BearTrap level {}: fewer than {} wounds; the roller stage cannot end", data.id,
                                  BearTrapRollerBehaviour::WoundsToHeal);
  // Wound i drives shape i of the shared mesh. For AJb the heights -1.2, 0.2 and 1.4 become
  // Wound_0, Wound_1 and Wound_2 on shapes 0, 1 and 2, so reordering the heights also changes
  // which shape belongs to which place.
  for (std::size_t i = 0; i < data.woundHeights.size(); ++i) {
    GameObject& woundObject =
        ChildAt(world, legObject, "Wound_" + std::to_string(i), {0.0f, data.woundHeights[i], s.woundDepth});
    woundObject.SetTag(Scene::WoundTag);
    Common::BoxTrigger(woundObject, s.woundSize);
    auto& wound = woundObject.AddComponent<BearTrapWoundedBlend>();
    wound._meshRenderer = &mesh;
    wound._shapeIndex = static_cast<int>(i);
    wound._targetShapeWeight = s.woundHealedWeight;
    leg._blends.emplace_back(&wound);
  }
  return leg;
}

}  // namespace

// The input handler and the camera controller must exist before the loop, because every level
// stores a pointer to the same two objects.
GameObject& BuildBearTrap(engine::World& world, const BearTrapSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<BearTrapMinigameManager>(world, Opening, s);
  manager._flags = s.flags;
  auto& input = Common::TouchArea(world, camera.gameObject(), "TouchArea", s.touchArea);
  auto& cam = camera.gameObject().AddComponent<BearTrapCamController>();
  cam._animator = &camera.gameObject().AddComponent<engine::Animator>(
      Common::TriggeredStates("BearTrapCamera", {{BearTrapCamController::ToRollerTrigger, s.cameraClipLength},
                                                 {BearTrapCamController::FinishTrigger, s.cameraClipLength}}));

  // An empty list is logged but does not stop the build: the root is still returned, with a
  // manager that holds no levels.
  if (s.levels.empty()) engine::Debug::LogError("BearTrap template: no level entries; the game cannot start");
  GameObject& levels = Child(world, root, "Levels");
  for (const BearTrapLevel& data : s.levels) {
    GameObject& levelObject = Child(world, levels, Common::VariantObjectName(data.id));
    auto& level = levelObject.AddComponent<BearTrapLevelManager>();
    level._enterAnimWaitTime = data.enterAnimWaitTime;
    level._inputHandler = &input;
    level._camController = &cam;
    // The leg and the resolver take values from the level entry, whereas the roller is built from
    // the common settings alone and is the same in every level.
    level._woundedBehaviour = &BuildLeg(world, levelObject, data, s);
    level._resolver = &BuildResolver(world, levelObject, data, s);
    level._roller = &BuildRoller(world, levelObject, s);

    GameObject& sockObject = ChildAt(world, levelObject, Scene::Sock, s.sockPosition);
    auto& sockMesh = sockObject.AddComponent<engine::SkinnedMeshRenderer>();
    sockMesh.sharedMesh = "CompressionSock";
    sockMesh.SetBlendShapeCount(1);
    sockMesh.SetBlendShapeWeight(0, 100.0f);  // rolled up at the ankle
    auto& sock = sockObject.AddComponent<BearTrapCompressionSock>();
    sock._meshRenderer = &sockMesh;
    // At 0.1 per pixel, a weight change of 100 takes 1000 pixels of drag; at AJb's 0.08 it takes
    // 1250. A smaller step makes the sock slower to pull up.
    sock._blendStep = data.sockBlendStep;
    sockObject.SetActive(false);
    level._sock = &sock;

    GameObject& hand = Child(world, levelObject, "TutorialHand");
    hand.AddComponent<engine::SpriteRenderer>().sprite = "TutorialHand";
    level._tutorialHand = &hand.AddComponent<engine::Animator>(
        Common::TriggeredStates("TutorialHand", {{BearTrapLevelManager::TutorialUpTrigger, s.tutorialClipLength}}));
    hand.SetActive(false);
    // The manager's list keeps the order of the settings' entries, so an index means the same
    // level in both.
    manager._levels.emplace_back(&level);
  }
  return root;
}

// The settings come in by value and are moved on, so later changes to the caller's record do not
// reach the template.
engine::Prefab BearTrapTemplate(BearTrapSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::BearTrap, &BuildBearTrap, std::move(settings));
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
