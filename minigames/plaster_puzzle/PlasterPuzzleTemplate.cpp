/*
 * Builds the game's scene from its settings and ties the components together. BuildPlasterPuzzle
 * starts from the common stage scene, adds the patient and the arm, and, if there is a first
 * level, its controller, the bandages and the T-shirt stage. The order counts, because later steps
 * take pointers to what earlier ones made: the T-shirt stage looks up the patient's animator and
 * is given the camera's. PlasterPuzzleTemplate packs the builder and the settings into a prefab.
 */
#include "minigames/plaster_puzzle/PlasterPuzzleTemplate.h"

#include <utility>

#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/plaster_puzzle/PlasterPuzzleChain.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageController.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_InputManager.h"
#include "minigames/stage_based/StageScene.h"
#include "minigames/stage_based/TriggerStates.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineTube.h"

namespace MiniGames::PlasterPuzzle {

namespace Names = PlasterPuzzleNames;
using Common::Child;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;
using SceneTop = StageBased::StageScene<PlasterPuzzle_MinigameManager, PlasterPuzzle_Gameplay, PlasterPuzzle_Level>;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::PlasterPuzzle, Names::Root, Names::Camera};

namespace {

engine::SkinnedMeshRenderer& BlendMesh(GameObject& object, std::string_view mesh, float weight) {
  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.sharedMesh = std::string(mesh);
  // The count goes first, so that shape 0 exists when its weight is set.
  renderer.SetBlendShapeCount(1);
  renderer.SetBlendShapeWeight(0, weight);
  return renderer;
}

// The man: "Win" and the float "MotionTime" on the base layer, and the dress layer whose weight the T-shirt moves.
std::shared_ptr<engine::AnimatorController> PatientController(const PlasterPuzzleSettings& s) {
  auto controller = StageBased::TriggerStates("Patient", {{"Win", "Win"}}, {"MotionTime"});
  // Layer 0 is the base layer made above, so the added ones count from 1 and AddState can use the
  // same index. A dressLayer of 2 gives "Arms" at full weight on layer 1 and "Dress" at
  // enterWeightFrom on layer 2; a dressLayer of 1 gives "Dress" alone.
  for (int layer = 1; layer <= s.tshirt.dressLayer; ++layer) {
    const bool dress = layer == s.tshirt.dressLayer;
    const std::string name = dress ? "Dress" : "Arms";
    controller->AddLayer(name, dress ? s.tshirt.enterWeightFrom : 1.0f);
    controller->AddState({name, "", 1.0f, {}, true}, layer);
  }
  return controller;
}

PlasterPuzzle_BandageController& BuildBandage(engine::World& world, GameObject& parent, const BandageSettings& b,
                                              const PlasterPuzzleSettings& s) {
  GameObject& object = Child(world, parent, b.name, b.centre);
  // The whole object is turned, so the path, the collider and the head can be laid out along its
  // local x as if the strip were level.
  object.transform().SetLocalEulerAngles({0.0f, 0.0f, b.angle});
  object.SetLayer(s.touchLayer);
  auto& path = object.AddComponent<engine::spline::SplinePath>();
  // Half the length on either side of the centre: 0.7 runs from x -0.35 to 0.35.
  const Vector3 first{-b.length / 2, 0.0f, 0.0f};
  const Vector3 last{b.length / 2, 0.0f, 0.0f};
  path.points = {first, last};

  auto& movement = object.AddComponent<PlasterPuzzle_BandageMovement>();
  Common::Tune(movement, b.movement);
  // The tube, the collider and the head all work from this one start, so they agree on where the
  // wound strip begins.
  const float start = PlasterPuzzle_BandageMovement::StartingPointFor(b.movement._targetPoint);
  auto& tube = object.AddComponent<engine::spline::SplineTube>();
  tube.spline = &path;
  tube.radius = s.bandageRadius;
  // Both ends are fractions of the path, not distances, so a change of length leaves them valid.
  tube.SetClipRange(start, b.movement._targetPoint);
  movement._tubeWay = &tube;

  // The wound part of the strip takes the taps.
  const Vector3 from = engine::LerpUnclamped(first, last, start);
  // The same fractions as the tube's clip range, turned into points: on a 0.7 strip, a target of
  // 0.8 lies at -0.35 + 0.8 * 0.7 = 0.21.
  const Vector3 to = engine::LerpUnclamped(first, last, b.movement._targetPoint);
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.center = (from + to) * 0.5f;
  // A length and not a difference, so the box has a positive size whichever end has the greater x.
  // The radius is doubled to span the tube: 0.04 gives 0.08.
  collider.size = {glm::length(to - from), 2 * s.bandageRadius, 2 * s.bandageRadius};
  movement._collider = &collider;

  auto& bandage = object.AddComponent<PlasterPuzzle_BandageController>();
  bandage._movement = &movement;
  // Placed at the collider's centre, so the hint marks the middle of the part that can be tapped.
  auto& hint = Child(world, object, Names::TapHere, collider.center).AddComponent<engine::ParticleSystem>();
  // Neither starts by itself nor repeats, so the hint shows only when something plays it, once
  // each time.
  hint.main.playOnAwake = false;
  hint.main.loop = false;
  hint.main.duration = s.tapHintSeconds;
  hint.main.startLifetime = s.tapHintLifetime;
  bandage._tapHereParticle = &hint;

  GameObject& headObject = Child(world, object, Names::Head);
  auto& head = headObject.AddComponent<PlasterPuzzle_Head>();
  Common::Tune(head, s.head);
  auto& follower = headObject.AddComponent<engine::spline::SplineFollower>();
  follower.spline = &path;
  follower.applyRotation = true;
  // Both ends are the same, which pins the head to the strip's start until the range is changed.
  follower.SetClipRange(start, start);
  head._follower = &follower;
  GameObject& roll = Child(world, headObject, Names::Roll);
  // Scaled to nothing, the roll can't be seen although its object stays active.
  roll.transform().SetLocalScale(engine::kZero);
  head._skinnedMesh = &BlendMesh(roll, "BandageRoll", s.head.fullRoll);
  head._head = &roll.transform();
  movement._head = &head;
  return bandage;
}

PlasterPuzzle_TshirtStage& BuildTshirt(engine::World& world, GameObject& root, GameObject& patient,
                                       engine::Animator& camera, const PlasterPuzzleSettings& s) {
  GameObject& object = Child(world, root, Names::TshirtStage, s.tshirtStagePosition);
  auto& stage = object.AddComponent<PlasterPuzzle_TshirtStage>();
  Common::Tune(stage, s.tshirt);
  // Needs the patient's animator to be in place already; before that the lookup would find none.
  stage._manAnimator = patient.GetComponent<engine::Animator>();
  stage._camAnimator = &camera;
  GameObject& shirt = Child(world, object, Names::NewTshirt);
  stage._meshRenderer = &BlendMesh(shirt, "NewTshirt", 100.0f);
  // Wired up but inactive, as are the hint, the old shirt and the hold area below, so none of them
  // shows or takes touches until it is switched on.
  shirt.SetActive(false);
  GameObject& hint = Child(world, object, Names::HoldHint, s.holdHintPosition);
  hint.AddComponent<engine::SpriteRenderer>().sprite = "HoldHint";
  hint.SetActive(false);
  stage._tutor = &hint;
  // Hangs under the patient and not under the stage, so it keeps its place on him wherever he is
  // put.
  GameObject& old = Child(world, patient, Names::OldTshirt);
  old.AddComponent<engine::MeshRenderer>().mesh = "OldTshirt";
  old.SetActive(false);
  stage._oldTshirt = &old;
  GameObject& area = Common::TouchAreaObject(world, camera.gameObject(), Names::HoldArea, s.holdArea);
  stage._input = &area.AddComponent<PlasterPuzzle_InputManager>();
  area.SetActive(false);
  return stage;
}

}  // namespace

GameObject& BuildPlasterPuzzle(engine::World& world, const PlasterPuzzleSettings& s) {
  const auto [manager, root, camera, gameplay, firstLevel] = StageBased::BuildStageScene<SceneTop>(world, Opening, s);
  Common::Tune(gameplay, s.gameplay);
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(
      StageBased::TriggerStates("PlasterPuzzleCamera", {{"Tshirt1", "Tshirt1"}, {"Tshirt2", "Tshirt2"}}));

  GameObject& patient = Child(world, root, Names::Patient, s.patientPosition);
  patient.AddComponent<engine::MeshRenderer>().mesh = "Patient";
  auto& man = patient.AddComponent<engine::Animator>(PatientController(s));
  // The same animator is used twice: the gameplay sets "Win" on it, and the T-shirt stage holds it
  // as _manAnimator.
  gameplay._winAnimators.push_back(&man);
  GameObject& arm = Child(world, root, Names::Arm, s.armPosition);
  arm.AddComponent<engine::MeshRenderer>().mesh = "Forearm";
  // Without a first level the scene still has its patient and arm, but nothing to play: the
  // controller, the bandages and the T-shirt stage all belong to a level.
  if (!firstLevel) return root;

  PlasterPuzzle_Level& level = *firstLevel;
  auto& controller = Child(world, level.gameObject(), "GameController").AddComponent<PlasterPuzzle_GameController>();
  Common::Tune(controller, s.controller);
  GameObject& bandages = Child(world, arm, Names::Bandages);
  // The list keeps the order of the settings, so its last entry is the topmost bandage.
  for (const BandageSettings& b : s.bandages) controller._bandages.push_back(&BuildBandage(world, bandages, b, s));
  level._controller = &controller;
  // Comes after both animators have been added, since the stage takes them here.
  level._tshirtStage = &BuildTshirt(world, root, patient, cameraAnimator, s);
  return root;
}

// The settings are taken by value and moved on, so the prefab doesn't depend on the caller keeping
// its own.
engine::Prefab PlasterPuzzleTemplate(PlasterPuzzleSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::PlasterPuzzle, &BuildPlasterPuzzle, std::move(settings));
}

}  // namespace MiniGames::PlasterPuzzle
