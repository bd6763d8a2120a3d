/*
 * Builds the whole scene in code and wires its components to each other by pointer.
 * BuildPimpleBuster makes the root, camera and touch area, then the hand, room, patient and
 * doctor, and last one object per level layout. BuildLevel gives each level its own pimples, tool
 * and tube, while the single input handler of the touch area is shared by them all. Objects are
 * created before the pointers to them are stored, and parts that belong to a later stage start
 * disabled or inactive.
 */
#include "minigames/pimple_buster/PimpleBusterTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/pimple_buster/AcneBehaviour.h"
#include "minigames/pimple_buster/AcneHintBehaviour.h"
#include "minigames/pimple_buster/AcneManager.h"
#include "minigames/pimple_buster/AcneToolBehaviour.h"
#include "minigames/pimple_buster/CameraFollower.h"
#include "minigames/pimple_buster/PimpleBusterLevelManager.h"
#include "minigames/pimple_buster/PimpleBusterMiniGameManager.h"
#include "minigames/pimple_buster/SearchingMovement.h"
#include "minigames/pimple_buster/SqueezingMovement.h"
#include "minigames/pimple_buster/TubeBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::PimpleBuster_Minigame {

using namespace PimpleBusterScripts;
namespace Names = PimpleBusterNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::PimpleBuster, Names::Root, Names::Camera};
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;

namespace {

void Mesh(GameObject& object, std::string mesh) { object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh); }

// Makes an empty object that serves only as a rotation to turn towards; the drag tools blend
// between two of these.
engine::Transform& RestAt(engine::World& world, GameObject& parent, std::string_view name, Vector3 angles) {
  GameObject& object = Child(world, parent, name);
  object.transform().SetEulerAngles(angles);
  return object.transform();
}

// A clip that plays once from the start.
std::shared_ptr<engine::AnimatorController> PlaysOnce(std::string name, std::string state, float length) {
  auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
  // The state and its clip share one name, so a single string identifies both.
  controller->AddClip(Common::Clip(state, length)).AddState(Common::OnceState(state, state)).SetDefaultState(state);
  return controller;
}

// A clip scrubbed by "MotionTime"; with a trigger, it rests until the trigger enters it.
std::shared_ptr<engine::AnimatorController> Scrubbed(std::string name, std::string state, float length,
                                                     std::string_view trigger = {}) {
  auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
  // Starts at 0, so the clip stands at its beginning until a component raises the value.
  controller->AddFloat(std::string(AcneBehaviour::MotionTimeParameter), 0.0f);
  if (!trigger.empty()) {
    controller->AddClip(Common::Clip("Rest", length)).AddState(Common::LoopState("Rest", "Rest"));
    controller->AddTrigger(std::string(trigger));
    // The source state is left empty and the target is the scrubbed state, so setting the trigger
    // is what takes the animator out of "Rest".
    controller->AddTransition({"", state, {engine::AnimatorCondition::Trigger(std::string(trigger))}});
  }
  controller->AddClip(Common::Clip(state, length)).AddState(Common::ScrubbedState(state, state));
  // Without a trigger there is no "Rest" state, so the scrubbed state itself has to be the
  // default.
  controller->SetDefaultState(trigger.empty() ? state : "Rest");
  return controller;
}

// The state name has to be the constant the game manager later passes to Play, which is why the
// callers hand over the manager's own constants.
engine::Animator& Outro(GameObject& object, std::string_view state, const PimpleBusterSettings& s) {
  return object.AddComponent<engine::Animator>(
      Common::TriggeredStates(std::string(object.name()), {{std::string(state), s.outroLength}}));
}

// The pimple carries the collider the tool finds and the burst animator; its child hint carries
// the trigger for the cream stage. Both stages thus work at the same spot, and the hint is reached
// through its pimple.
AcneBehaviour& BuildPimple(engine::World& world, GameObject& pimples, int index, engine::Vector2 at,
                           const PimpleBusterSettings& s) {
  GameObject& object =
      ChildAt(world, pimples, std::string(Names::PimplePrefix) + std::to_string(index), {at.x, at.y, s.pimpleZ});
  Mesh(object, "Pimple");
  object.AddComponent<engine::SphereCollider>().radius = s.pimpleRadius;
  auto& acne = object.AddComponent<AcneBehaviour>();
  // BurstTrigger names both the state and the trigger that enters it.
  auto& animator = object.AddComponent<engine::Animator>(
      Scrubbed("Pimple", std::string(AcneBehaviour::BurstTrigger), s.burstLength, AcneBehaviour::BurstTrigger));
  animator.SetEnabled(false);  // from the squeeze stage on
  acne._animator = &animator;

  GameObject& hintObject = Child(world, object, Names::Hint, s.hintLocal);
  hintObject.transform().SetLocalScale({s.hintScale, s.hintScale, s.hintScale});
  auto& hint = hintObject.AddComponent<AcneHintBehaviour>();
  Common::Tune(hint, s.hint);
  auto& collider = hintObject.AddComponent<engine::SphereCollider>();
  // The radius is scaled with the hint: at the default full scale of 0.3, a radius of 0.5 reaches
  // 0.15 world units, almost twice the pimple's 0.08.
  collider.radius = s.hintRadius;
  collider.isTrigger = true;
  collider.SetEnabled(false);  // for the cream stage
  hint._collider = &collider;
  auto& fill = Child(world, hintObject, Names::HintFill).AddComponent<engine::SpriteRenderer>();
  fill.sprite = "AcneHint";
  fill.size = s.hintSpriteSize;
  // A material of its own for each hint: one shared by all would make every hint show the same
  // fill.
  auto material = std::make_shared<engine::Material>("AcneHint", "Sprites/Fill");
  // 1 is a whole hint; the value goes down as cream is applied.
  material->SetFloat(Common::FillProperty, 1.0f);
  fill.SetSharedMaterial(std::move(material));
  hint._fillSprite = &fill;
  auto& cream = Child(world, hintObject, Names::HintCream).AddComponent<engine::SpriteRenderer>();
  cream.sprite = "Cream";
  cream.size = s.hintSpriteSize;
  cream.color.a = 0.0f;  // shows as the hint fills down
  hint._cream = &cream;
  acne._acneHintBehaviour = &hint;
  return acne;
}

AcneToolBehaviour& BuildTool(engine::World& world, GameObject& level, GenericInputHandler& input,
                             const PimpleBusterSettings& s) {
  GameObject& object = ChildAt(world, level, Names::AcneTool, s.toolStart);
  Mesh(object, "AcneTool");
  // The sphere has to reach the pimples in depth as well. By default the tool is at z -0.15 and
  // the pimples at -0.05, 0.1 apart, which is less than the two radii of 0.08 together.
  Common::KinematicTrigger<engine::SphereCollider>(object).radius = s.toolRadius;
  auto& tool = object.AddComponent<AcneToolBehaviour>();
  Common::Tune(tool, s.tool);
  tool._acneToolTransform = &ChildAt(world, level, "AcneToolPlace", s.toolPlace).transform();

  auto& search = object.AddComponent<SearchingMovement>();
  Common::Tune(search, s.search);
  search._inputManager = &input;
  search._movingObject = &object;
  // The drag target starts at the same place the tool comes in to, so the first search drag
  // continues from there instead of pulling the tool elsewhere.
  search._targetPosWithoutLerp = &ChildAt(world, level, "SearchTarget", s.toolPlace).transform();
  search._playingTransformLefty = &RestAt(world, level, "ToolLefty", s.toolLeftyAngles);
  search._playingTransformRighty = &RestAt(world, level, "ToolRighty", s.toolRightyAngles);
  tool._searching = &search;

  auto& squeeze = object.AddComponent<SqueezingMovement>();
  Common::Tune(squeeze, s.squeeze);
  squeeze._inputManager = &input;
  // No trigger is given, so the squeeze clip follows "MotionTime" as soon as the animator is
  // enabled.
  auto& animator = object.AddComponent<engine::Animator>(Scrubbed("AcneTool", "Squeeze", s.squeezeLength));
  animator.SetEnabled(false);  // from the first squeeze on
  squeeze._squeezeAnim = &animator;
  tool.squeezing = &squeeze;
  return tool;
}

TubeBehaviour& BuildTube(engine::World& world, GameObject& level, GenericInputHandler& input,
                         const PimpleBusterSettings& s) {
  GameObject& holder = ChildAt(world, level, Names::TubeHolder, s.tubeStart);
  // The body is the holder's, so the tube hears its nozzle's contacts.
  Common::KinematicBody(holder);
  auto& tube = holder.AddComponent<TubeBehaviour>();
  // Tuned twice because the tube carries two settings structs: the drag's range and step, and its
  // own times.
  Common::Tune(tube, s.tubeDrag);
  Common::Tune(tube, s.tube);
  tube._inputManager = &input;
  // The target sits in the holder's space, so it comes in with the holder. By default the holder
  // rests at x 0.6 and the range -1.4 to 0.5 spans world x -0.8 to 1.1, which takes in the pimples
  // at -0.5 to 0.5. Moving tubePlace moves this range too.
  tube._targetPosWithoutLerp = &Child(world, holder, "TubeTarget").transform();
  GameObject& model = Child(world, holder, Names::Tube);
  auto& mesh = model.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.sharedMesh = "CreamTube";
  mesh.SetBlendShapeNames({"Squeezed"});
  tube._skinnedMeshRenderer = &mesh;
  // Drags move the model, not the holder: the holder keeps its resting place and the model starts
  // level with the target.
  tube._movingObject = &model;
  tube._playingTransformLefty = &RestAt(world, level, "TubeLefty", s.tubeLeftyAngles);
  tube._playingTransformRighty = &RestAt(world, level, "TubeRighty", s.tubeRightyAngles);
  tube._tubeTransform = &ChildAt(world, level, "TubePlace", s.tubePlace).transform();

  // A child of the model, so that the contact point follows both the drag and the tilt.
  GameObject& nozzle = Child(world, model, Names::TubeNozzle, s.nozzleLocal);
  // Hints react to this layer only; on another layer the nozzle would touch them without filling.
  nozzle.SetLayer(TubeLayer);
  Mesh(nozzle, "TubeNozzle");
  auto& collider = nozzle.AddComponent<engine::SphereCollider>();
  collider.radius = s.nozzleRadius;
  collider.isTrigger = true;
  tube._collider = &nozzle;
  GameObject& cream = Child(world, model, Names::TubeCream, s.tubeCreamLocal);
  Mesh(cream, "CreamDrop");
  cream.SetActive(false);
  tube._cream = &cream;
  return tube;
}

// Object names repeat between levels, since each numbers its pimples from "Pimple0"; a search by
// name has to start from the right level.
PimpleBusterLevelManager& BuildLevel(engine::World& world, GameObject& levels, GenericInputHandler& input,
                                     const PimpleBusterLevelLayout& layout, const PimpleBusterSettings& s) {
  GameObject& object = Child(world, levels, Common::VariantObjectName(layout.id));
  auto& level = object.AddComponent<PimpleBusterLevelManager>();
  Common::Tune(level, s.level);
  level._inputManager = &input;
  GameObject& pimples = Child(world, object, Names::Pimples);
  auto& acnes = pimples.AddComponent<AcneManager>();
  if (layout.pimples.empty())
    engine::Debug::LogErrorFormat("PimpleBuster level {}: no pimples; the level cannot be finished", layout.id);
  for (std::size_t i = 0; i < layout.pimples.size(); ++i)
    acnes._acneHintBehaviourList.emplace_back(&BuildPimple(world, pimples, static_cast<int>(i), layout.pimples[i], s));
  level._acneManager = &acnes;
  level._acneToolBehaviour = &BuildTool(world, object, input, s);
  level._tubeBehaviour = &BuildTube(world, object, input, s);
  return level;
}

}  // namespace

GameObject& BuildPimpleBuster(engine::World& world, const PimpleBusterSettings& s) {
  // The names are bound to references, so the const here does not stop the manager from being
  // filled in below.
  const auto [manager, root, camera] = Common::MiniGameRoot<PimpleBusterMiniGameManager>(world, Opening, s);
  Common::Tune(manager, s.manager);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "PimpleBusterCanvas");
  GameObject& cameraObject = camera.gameObject();
  // The camera's event mask and this area's layer are separate settings that have to agree: 1 << 9
  // selects layer 9. If they differ, no drag arrives.
  auto& input = Common::TouchArea(world, cameraObject, Names::TouchArea, s.touchArea);
  // The intro the first stage waits for.
  cameraObject.AddComponent<engine::Animator>(PlaysOnce("PimpleBusterCamera", "Intro", s.cameraIntroLength));
  auto& follower = cameraObject.AddComponent<CameraFollower>();
  // The cast picks out the settings part of the follower, so the assignment leaves the rest of the
  // component as it is.
  static_cast<MiniGameSystem::Followers::CameraFollowerSettings&>(follower) = s.cameraFollower;
  follower.TargetToFollow = &ChildAt(world, root, "CameraTarget", s.cameraTarget).transform();

  // A child of the camera, so the hand keeps its place on screen while the camera moves. It is
  // left active here; the manager hides it before the game is activated.
  GameObject& hand = Child(world, cameraObject, Names::TutorialHand, s.tutorialHandLocal);
  hand.AddComponent<engine::SpriteRenderer>().sprite = "TutorialHandSwipeDown";
  auto swipe = std::make_shared<engine::AnimatorController>("TutorialHand");
  swipe->AddClip(Common::Clip("SwipeDown", s.tutorialSwipeLength))
      .AddState(Common::LoopState("SwipeDown", "SwipeDown"))
      .SetDefaultState("SwipeDown");
  manager._tutorial = &hand.AddComponent<engine::Animator>(swipe);

  GameObject& environment = ChildAt(world, root, Names::Environment, s.environmentPosition);
  Mesh(environment, "Clinic");
  manager._environmentAnim = &Outro(environment, PimpleBusterMiniGameManager::EnvironmentOutro, s);
  GameObject& patient = ChildAt(world, root, Names::Patient, s.patientPosition);
  Mesh(patient, "PatientFace");
  manager._patientAnim = &Outro(patient, PimpleBusterMiniGameManager::PatientOutro, s);
  GameObject& doctor = ChildAt(world, root, Names::Doctor, s.doctorPosition);
  Mesh(doctor, "Doctor");
  manager._doctorAnim = &Outro(doctor, PimpleBusterMiniGameManager::DoctorOutro, s);
  // The gloves in their two looks: the game shows the one the player has chosen.
  for (std::string_view name : {Names::Gloves, Names::RewardedGloves}) {
    GameObject& look = Child(world, doctor, name, s.glovesLocal);
    Mesh(look, std::string(name));
    look.SetActive(false);
    // The order of the names fixes the index the manager shows by: 0 the plain gloves, 1 the
    // rewarded ones.
    manager._rewardedObjects.emplace_back(&look);
  }
  manager._hasRewardedObjects = true;
  manager.RewardedObjectsShowIs3D = true;
  // Index 1 exists because the loop above has just added exactly two looks.
  manager.RewardedSceneObjectsHideable.Object = {manager._rewardedObjects[1]};

  if (s.levels.empty()) engine::Debug::LogError("PimpleBuster template: no level set-ups; the game cannot start");
  GameObject& levels = Child(world, root, Names::Levels);
  // Levels are added in the order of the settings, so the position of a layout in the list is the
  // level index that plays it.
  for (const PimpleBusterLevelLayout& layout : s.levels)
    manager._levels.emplace_back(&BuildLevel(world, levels, input, layout, s));
  return root;
}

engine::Prefab PimpleBusterTemplate(PimpleBusterSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::PimpleBuster, &BuildPimpleBuster, std::move(settings));
}

}  // namespace MiniGames::PimpleBuster_Minigame
