/*
 * Lays out the whole scene from the settings and connects it. A mover under the root carries the
 * runner, the look-at point and the early trigger; the runner in turn carries the stretcher body,
 * doctor, patient and IV bag. The controller slides the mover along z and the runner sideways
 * inside it, so the two motions never fight over one transform. Encounters reported by the body's
 * collision component are passed by event to the controller, the patient and the bag. Obstacles,
 * pick-ups, door and final trigger stand still under the root.
 */
#include "minigames/stretch_er/StretchERTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/followers/RunnerCameraFollower.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/stretch_er/CorridorPieces.h"
#include "minigames/stretch_er/PlayerCollisionBehaviour.h"
#include "minigames/stretch_er/RagdollPatientHelper.h"
#include "minigames/stretch_er/SerumController.h"
#include "minigames/stretch_er/StretchERMiniGameManager.h"
#include "minigames/stretch_er/StretcherController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::StretchER_Minigame {

using namespace StretchERScripts;
namespace Names = StretchERNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::StretchER, Names::Root, Names::Camera};

namespace {

// Hands back the object it was given, so a call can wrap the creation of an object and go straight
// on to its transform or components.
GameObject& Shown(GameObject& object, std::string_view mesh) {
  object.AddComponent<engine::MeshRenderer>().mesh = std::string(mesh);
  return object;
}

// The trigger names given here must match the strings passed to SetTrigger elsewhere, such as
// "Move" and "Stop" in StretcherController.
engine::Animator& Animated(GameObject& object, const std::string& name, const std::vector<std::string>& triggers,
                           float clipLength) {
  return object.AddComponent<engine::Animator>(Common::TriggerController(name, triggers, clipLength));
}

// The patient hangs under the runner and so rides along with the steering. The helper is handed
// the cloth, the bodies, the throw point and the colliders below, which makes it the one place
// that needs to know them.
RagdollPatientHelper& BuildPatient(engine::World& world, GameObject& runner, const StretchERSettings& s) {
  GameObject& patient = Child(world, runner, Names::Patient, s.patientLocal);
  auto& helper = patient.AddComponent<RagdollPatientHelper>();
  Common::Tune(helper, s.ragdoll);
  helper.cloth = Shown(Child(world, patient, "PatientCloth"), "PatientCloth").GetComponent<engine::MeshRenderer>();
  // With the defaults three spheres of radius 0.25 lie 0.6 apart along z, which leaves a gap of
  // 0.1 between neighbours, so they do not start out overlapping.
  for (std::size_t i = 0; i < s.patientParts.size(); ++i) {
    GameObject& part = Child(world, patient, "PatientPart" + std::to_string(i), s.patientParts[i]);
    Shown(part, "PatientPart");
    auto& body = Common::KinematicBody(part);
    body.useGravity = true;  // once thrown
    part.AddComponent<engine::SphereCollider>().radius = s.patientPartRadius;
    helper._rbs.emplace_back(&body);
  }
  // By default this point lies below the parts and ahead of the foremost one: z 0.8 against 0.6.
  helper.addForcePoint = &Child(world, patient, "ThrowPoint", s.patientThrowPointLocal).transform();
  auto& below = Common::SolidBox(Child(world, patient, "PatientBelow"), s.patientBelowSize);
  below.SetEnabled(false);  // until the patient is thrown
  helper.patientBelowColliders.emplace_back(&below);
  return helper;
}

void BuildCorridor(engine::World& world, GameObject& root, const StretchERSettings& s) {
  // The walls are centred half way down the run. With the defaults the middle is 140 / 2 = 70, and
  // a wall 150 long spans z -5 to 145, past both the start and the end. Half the height as y puts
  // its foot at 0.
  const float middle = s.corridorEndZ / 2.0f;
  for (const auto& [name, x] : {std::pair{Names::WallLeft, -s.wallX}, std::pair{Names::WallRight, s.wallX}})
    Shown(ChildAt(world, root, name, {x, s.wallSize.y / 2.0f, middle}), "CorridorWall")
        .transform()
        .SetLocalScale(s.wallSize);
  for (std::size_t i = 0; i < s.obstacles.size(); ++i) {
    const StretchERObstacleSettings& o = s.obstacles[i];
    GameObject& object =
        Shown(ChildAt(world, root, std::string(Names::ObstaclePrefix) + std::to_string(i), o.position), "Obstacle");
    object.transform().SetLocalScale(o.size);
    // A unit box is enough because the object's scale stretches it to o.size. The same scale
    // applies to afterAnimationCenter: -0.4 on an obstacle 1.2 high lowers the box by 0.48 world
    // units.
    auto& box = Common::BoxTrigger(object, {1.0f, 1.0f, 1.0f});
    auto& obstacle = object.AddComponent<Obstacle>();
    obstacle.animator = &Animated(object, "Obstacle", {"Animate"}, s.clipLength);
    obstacle.physicsCollider = &box;
    // Only obstacles that ask for it get an updater; for the others the obstacle's reference stays
    // empty.
    if (o.movesCollider) {
      auto& updater = object.AddComponent<ColliderPositionUpdater>();
      updater.afterPositionUpdateCenter = o.afterAnimationCenter;
      obstacle._colliderPositionUpdater = &updater;
    }
  }
  for (std::size_t i = 0; i < s.serums.size(); ++i) {
    GameObject& object =
        Shown(ChildAt(world, root, std::string(Names::SerumPrefix) + std::to_string(i), s.serums[i]), "SerumPickUp");
    // Unlike an obstacle, a pick-up keeps its scale and carries the size in the box itself.
    // Setting both would apply the size twice.
    Common::BoxTrigger(object, s.serumSize);
    object.AddComponent<Collectable>();
  }
  GameObject& door = Shown(ChildAt(world, root, Names::Door, s.doorPosition), "ERDoor");
  Common::BoxTrigger(door, s.doorSize);
  door.AddComponent<FinishDoor>().doorAnim = &Animated(door, "Door", {"OpenDoor"}, s.clipLength);
  GameObject& final = ChildAt(world, root, Names::Final, s.finalPosition);
  // The trigger stands at z 125 and the forward move aims for 140, so the win comes while the
  // stretcher is still rolling and WinGame has to cancel that move.
  Common::BoxTrigger(final, s.finalSize);
  final.AddComponent<GameFinalCollider>();
}

}  // namespace

// Objects are created before the components that refer to them are wired, and the events are
// connected last, once controller, patient and bag all exist.
GameObject& BuildStretchER(engine::World& world, const StretchERSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<StretchERMiniGameManager>(world, Opening, s);
  camera.transform().SetEulerAngles(s.cameraAngles);
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "StretchERCanvas");

  GameObject& mover = ChildAt(world, root, Names::Stretcher, {0.0f, 0.0f, 0.0f});
  auto& controller = mover.AddComponent<StretcherController>();
  Common::Tune(controller, s.controller);
  controller._inputManager = &input;
  controller._miniGameManager = &manager;
  manager.stretcherController = &controller;
  // The end marker belongs to the root, not to the mover, so it stays put while the stretcher
  // runs. The controller reads only its z.
  controller._endpos = &ChildAt(world, root, Names::End, {0.0f, 0.0f, s.corridorEndZ}).transform();

  GameObject& runner = Child(world, mover, Names::Runner);
  controller._runnerObject = &runner.transform();
  controller._lookAtPoint = &Child(world, mover, Names::LookAt, s.lookAtLocal).transform();

  // The body is a sibling of the doctor, patient and bag rather than their parent, so its scale
  // does not distort them.
  GameObject& body = Shown(Child(world, runner, Names::StretcherBody), "Stretcher");
  body.transform().SetLocalScale(s.stretcherSize);
  Common::KinematicTrigger<engine::BoxCollider>(body).size = {1.0f, 1.0f, 1.0f};
  auto& collisions = body.AddComponent<PlayerCollisionBehaviour>();
  controller._stretcherAnimator = &Animated(body, "Stretcher", {"Move", "Stop"}, s.clipLength);

  GameObject& doctor = Shown(Child(world, runner, Names::Doctor, s.doctorLocal), "Doctor");
  controller._doctorAnimator = &Animated(doctor, "Doctor", {"Move", "Win", "Lose"}, s.clipLength);

  RagdollPatientHelper& patient = BuildPatient(world, runner, s);

  GameObject& bag = Child(world, runner, Names::SerumBag, s.serumBagLocal);
  auto& bagMesh = bag.AddComponent<engine::SkinnedMeshRenderer>();
  bagMesh.sharedMesh = "SerumBag";
  // The bag's emptiness is blend shape 0, so the mesh needs at least this one.
  bagMesh.SetBlendShapeCount(1);
  bagMesh.material().SetColor(SerumController::Color1, s.serumBagColor);
  auto& serum = bag.AddComponent<SerumController>();
  Common::Tune(serum, s.serum);
  serum._serumSkinnedMesh = &bagMesh;
  controller._serumController = &serum;
  controller._serumAnimator = &Animated(bag, "SerumBag", {"Move", "Stop"}, s.clipLength);

  // Hung on the mover, not the runner, so steering does not shift it. Its 6 units of width reach x
  // -3 to 3, over every lane. At the default 140 / 35 = 4 units per second, 8 units ahead gives an
  // obstacle about 2 seconds of warning.
  GameObject& early = Child(world, mover, Names::EarlyTrigger, s.earlyTriggerLocal);
  Common::KinematicTrigger<engine::BoxCollider>(early).size = s.earlyTriggerSize;
  early.AddComponent<EarlyCollisionController>();

  // The scene's wiring of the stretcher's encounters.
  collisions.OnEncounterWithObstacle.Add(&controller, &StretcherController::StopMovement);
  // A crash has two listeners: the controller ends the run and the patient is thrown.
  collisions.OnEncounterWithObstacle.Add(&patient, &RagdollPatientHelper::ThrowPatient);
  collisions.OnEncounterWithCollectable.Add(&serum, &SerumController::AddSerumOnCollect);
  collisions.OnEncounterWithFinal.Add(&controller, &StretcherController::WinGame);

  BuildCorridor(world, root, s);

  auto& follower = camera.gameObject().AddComponent<RunnerCameraFollower>();
  // The camera follows the mover, so sideways steering and turning of the runner do not swing the
  // view.
  follower.Target = &mover.transform();
  // The offset equals the camera's starting position because the mover starts at the origin. If
  // the mover started elsewhere, the two would no longer agree.
  follower.Offset = s.camera.position;
  follower.SmoothTime = s.cameraSmoothTime;

  // Every level plays this one corridor; each level's variant object only marks it.
  for (const StretchERLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));
  return root;
}

engine::Prefab StretchERTemplate(StretchERSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::StretchER, &BuildStretchER, std::move(settings));
}

}  // namespace MiniGames::StretchER_Minigame
