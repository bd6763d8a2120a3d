/*
 * Builds the scene as a tree of game objects under one root and wires the components to each
 * other. BuildHedgehogAttack is the entry. It makes the camera, the touch input and the follower
 * first because the tools take them as arguments, then the patient, the tools and the wound, and
 * last the master controller, which refers to nearly everything before it. The Build helpers
 * return the controller they made so the entry can pass it on. The hand, the spray, the plaster
 * and the healed look are built inactive, so the scene opens without them.
 */
#include "minigames/hedgehog_attack/HedgehogAttackTemplate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragToolRig.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/ParticleHitZone.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/hedgehog_attack/CameraAnimatorCallbackController.h"
#include "minigames/hedgehog_attack/DoctorHandController.h"
#include "minigames/hedgehog_attack/HedgehogAttackMiniGameManager.h"
#include "minigames/hedgehog_attack/HedgehogFollowers.h"
#include "minigames/hedgehog_attack/HedgehogRelays.h"
#include "minigames/hedgehog_attack/HedgehogSprayBubbleMaster.h"
#include "minigames/hedgehog_attack/MasterController.h"
#include "minigames/hedgehog_attack/PlasterController.h"
#include "minigames/hedgehog_attack/SingleSpike.h"
#include "minigames/hedgehog_attack/SpikeMaster.h"
#include "minigames/hedgehog_attack/SprayController.h"
#include "minigames/hedgehog_attack/VacuumBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::HedgehogAttack_Minigame {

using namespace HedgehogAttackScripts;
namespace Names = HedgehogAttackNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

// The same game type is passed to MiniGameTemplate at the end of the file, so change the two
// together.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::HedgehogAttack, Names::Root, Names::Camera};
using Common::ChildAt;
using Common::Clip;
using engine::GameObject;
using engine::Vector3;

namespace {

// Adds a new renderer on each call, so call it once per object. The wound adds its own renderer
// instead, because the code there also needs it for the material and the fade.
void Mesh(GameObject& object, std::string mesh) { object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh); }

// An intro played once when the object first shows, whose last moment calls `event`; then an idle loop.
std::shared_ptr<engine::AnimatorController> IntroController(const std::string& name, float length,
                                                            std::string_view event, float idleLength) {
  // The clips carry the name but the states do not: "DoctorHand" gives the clips "DoctorHandIntro"
  // and "DoctorHandIdle" in the states "Intro" and "Idle".
  auto controller = std::make_shared<engine::AnimatorController>(name);
  // The event's 1.0 is a share of the clip, not a time: with the hedgehog's intro length of 1.5 it
  // falls at 1.5. The event name must be the one the object's relay was constructed with, or the
  // scene waits for a call that does not come.
  controller->AddClip(Clip(name + "Intro", length).AddEvent(1.0f, std::string(event)))
      .AddClip(Clip(name + "Idle", idleLength));
  controller->AddState(Common::OnceState("Intro", name + "Intro")).AddState(Common::LoopState("Idle", name + "Idle"));
  // The transition has no condition, only the exit point 1.0, so Idle follows once Intro has
  // played through. No transition leads back, which is why the intro plays once.
  controller->SetDefaultState("Intro").AddTransition({"Intro", "Idle", {}, 1.0f});
  return controller;
}

// The plaster rests until "Plaster", then bends as far as "MotionTime" says.
std::shared_ptr<engine::AnimatorController> PlasterAnimator(float idleLength) {
  auto controller = std::make_shared<engine::AnimatorController>("Plaster");
  // Both parameter names come from PlasterController's constants, so the animator and the code
  // that drives it cannot drift apart.
  const std::string trigger(PlasterController::PlasterTrigger);
  controller->AddTrigger(trigger).AddFloat(std::string(PlasterController::MotionTime), 0.0f);
  controller->AddClip(Clip("PlasterIdle", idleLength)).AddClip(Clip("PlasterBend", 1.0f));
  // Bend is posed by "MotionTime" and not by the clock. At the default 0.002 per pixel, a downward
  // drag of 500 pixels adds 1.0, the whole length of the bend clip.
  controller->AddState(Common::LoopState("Idle", "PlasterIdle")).AddState(Common::ScrubbedState("Bend", "PlasterBend"));
  controller->SetDefaultState("Idle");
  // The source state is left empty, so the transition is not tied to Idle. Nothing leads out of
  // Bend, so the plaster stays bent under the drag's control.
  controller->AddTransition({"", "Bend", {engine::AnimatorCondition::Trigger(trigger)}});
  return controller;
}

// The system does not play on awake, so whoever receives it has to start it. With a lifetime of
// 0.5, about half the rate is alive at once: 5 particles at the default rate of 10, and 15 at the
// spray's 30.
engine::ParticleSystem& Particles(GameObject& object, bool loop, float rate = 10.0f) {
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.main.loop = loop;
  particles.main.playOnAwake = false;
  particles.main.startLifetime = 0.5f;
  particles.emission.rateOverTime = rate;
  return particles;
}

SpikeMaster& BuildSpines(engine::World& world, GameObject& root, GameObject& patient, const HedgehogAttackSettings& s) {
  auto& master = Child(world, root, "SpikeMaster").AddComponent<SpikeMaster>();
  // An empty list is only logged and the build goes on, so the scene still opens but stays in its
  // first stage.
  if (s.spines.empty()) engine::Debug::LogError("HedgehogAttack template: no spines; the first scene cannot end");
  for (std::size_t i = 0; i < s.spines.size(); ++i) {
    const std::string index = std::to_string(i);
    // Each spine is two objects: the holder stands at the place in the skin and carries the
    // Animator, and the child carries the mesh, the collider and the SingleSpike. By default index
    // 0 gives "SpineRoot0" at (-0.15, 0.1, -0.05) with "Spine0" below it. Negative z points out of
    // the skin, towards the camera.
    GameObject& holder = Child(world, patient, "SpineRoot" + index, {s.spines[i].x, s.spines[i].y, s.spineDepth});
    holder.AddComponent<engine::Animator>(
        Common::TriggerController("Spine", {std::string(SingleSpike::FetchTrigger)}, s.clipLength));
    GameObject& object = Child(world, holder, std::string(Names::SpinePrefix) + index);
    Mesh(object, "HedgehogSpine");
    auto& collider = object.AddComponent<engine::CapsuleCollider>();
    collider.radius = s.spineRadius;
    collider.height = s.spineLength;
    collider.direction = 2;  // along z, out of the skin
    auto& spike = object.AddComponent<SingleSpike>();
    Common::Tune(spike, s.spike);
    // Comes after the holder, its Animator, the collider and the tuning, so the set-up finds them
    // all in place.
    spike.SetUpFromScene();
    master._spikes.emplace_back(&spike);
  }
  return master;
}

// A drag tool T on its rig at `rigAt`, moving its own object, which starts at `start` in the rig.
template <typename T>
T& ToolOnRig(engine::World& world, GameObject& root, std::string_view name, Vector3 rigAt, Vector3 start,
             std::string mesh, GenericInputHandler& input, const Common::DragToolSettings& drag) {
  // The tool's start is local to the rig, and so are its slide targets. By default the spray's rig
  // is at x 0.326 and its entrance ends at local x -0.326, which puts the tool at x 0, over the
  // wound. Moving a rig therefore moves the whole working range of its tool.
  GameObject& rig = ChildAt(world, root, std::string(name) + "Rig", rigAt);
  GameObject& object = Child(world, rig, name, start);
  Mesh(object, std::move(mesh));
  return Common::SelfMovingTool<T>(world, rig, object, input, drag);
}

// Builds the vacuum hand with its entrance animation, its suction trigger and its particles, and
// leaves it hidden.
DoctorHandController& BuildHand(engine::World& world, GameObject& root, GenericInputHandler& input,
                                RunnerCameraFollower& follower, const HedgehogAttackSettings& s) {
  auto& hand = ToolOnRig<DoctorHandController>(world, root, Names::Hand, s.handRigPosition, s.handStartLocal,
                                               "DoctorHandVacuum", input, s.handDrag);
  Common::Tune(hand, s.hand);
  GameObject& handObject = hand.gameObject();
  hand._handAnimator = &handObject.AddComponent<engine::Animator>(
      IntroController("DoctorHand", s.handIntroLength, DoctorHandAnimationCallbackController::Function, s.clipLength));
  // The relay shares the object with the Animator whose intro clip calls its Function; that call
  // tells the listeners that the hand has arrived.
  hand._handAnimationEventController = &handObject.AddComponent<DoctorHandAnimationCallbackController>();
  GameObject& vacuum = Child(world, handObject, Names::Vacuum, s.vacuumLocal);
  // By default the rig is at z -0.15 and the box is centred 0.15 further in, so its depth of 0.3
  // spans z -0.15 to 0.15. That takes in the spines, which stand at z -0.05. A change to the rig,
  // the offset or the size must keep this overlap.
  Common::KinematicTrigger<engine::BoxCollider>(vacuum).size = s.vacuumSize;
  // The point is a child of the hand and not of the trigger box, so it travels with the hand
  // whatever the box's offset is.
  vacuum.AddComponent<VacuumBehaviour>().vacuumPoint = &Child(world, handObject, "VacuumPoint").transform();
  // Despite its name, this field takes the vacuum's game object, not the VacuumBehaviour component
  // on it.
  hand._vacuumBehaviour = &vacuum;
  hand.vacuumParticle = &Particles(Child(world, handObject, "VacuumParticles"), true);
  hand._exit = s.handExit;
  // Only an exit slide is set, because the hand comes in through its Animator's intro. The spray
  // has no such intro and slides both ways.
  hand._hasExit = true;
  hand._runnerCameraFollower = &follower;
  // The intro plays when the object first shows, so the hand must stay hidden until
  // MasterController::StartHand activates it after the hedgehog's intro.
  handObject.SetActive(false);
  return hand;
}

// Builds the foam spray: the tool on its rig, the particles and the zone in front of it that finds
// what they hit.
SprayController& BuildSpray(engine::World& world, GameObject& root, GenericInputHandler& input,
                            RunnerCameraFollower& follower, const HedgehogAttackSettings& s) {
  auto& spray = ToolOnRig<SprayController>(world, root, Names::Spray, s.sprayRigPosition, s.sprayStartLocal,
                                           "FoamSpray", input, s.sprayDrag);
  Common::Tune(spray, s.spray);
  GameObject& sprayObject = spray.gameObject();
  Mesh(Child(world, sprayObject, Names::Nozzle), "FoamSprayNozzle");
  auto& particles = Particles(Child(world, sprayObject, "SprayParticles"), true, s.sprayRate);
  // By default the rig is at z -0.3 and the zone reaches 0.6 forward from the tool, so it spans z
  // -0.3 to 0.3 and passes through the bubble points at z -0.02.
  GameObject& zone = Child(world, sprayObject, "SprayZone", s.sprayZoneLocal);
  Common::KinematicTrigger<engine::BoxCollider>(zone).size = s.sprayZoneSize;
  // The hit zone and the spray controller must share one particle system, so that the hits belong
  // to the spray the player sees.
  zone.AddComponent<Common::ParticleHitZone>()._particles = &particles;
  spray.sprayParticle = &particles;
  spray._entrance = s.sprayEntrance;
  spray._hasEntrance = true;
  spray._exit = s.sprayExit;
  spray._hasExit = true;
  spray._runnerCameraFollower = &follower;
  sprayObject.SetActive(false);
  return spray;
}

// Builds the wound overlay with its foam surface, the healed look, and the bubble points that the
// master counts.
HedgehogSprayBubbleMaster& BuildWound(engine::World& world, GameObject& root, GameObject& patient,
                                      const HedgehogAttackSettings& s) {
  GameObject& wound = Child(world, patient, Names::Wound, {0.0f, 0.0f, s.bubbleDepth});
  auto& overlay = wound.AddComponent<engine::MeshRenderer>();
  overlay.mesh = "HedgehogWound";
  // The master fades the overlay through its colour's alpha, which needs a transparent material. A
  // new one is made for each build, so no other renderer shares it.
  overlay.SetSharedMaterial(std::make_shared<engine::Material>("WoundOverlay", "Transparent"));
  auto& foam = wound.AddComponent<engine::paint::PaintSurface>();
  foam.size = s.woundSize;
  // Lies at the same depth as the overlay and stays hidden until the foam is complete; the overlay
  // then fades away from it.
  GameObject& healed = Child(world, patient, Names::HealedWound, {0.0f, 0.0f, s.bubbleDepth});
  Mesh(healed, "HealedWound");
  healed.SetActive(false);

  auto& master = Child(world, root, "BubbleMaster").AddComponent<HedgehogSprayBubbleMaster>();
  if (s.bubblePoints.empty())
    engine::Debug::LogError("HedgehogAttack template: no bubble points; the foam scene cannot end");
  Common::Tune(master, s.bubbles);
  master._foamPainterObject = &wound;
  master.woundFadeOutMeshRenderer = &overlay;
  master.lessWoundObject = &healed;
  for (std::size_t i = 0; i < s.bubblePoints.size(); ++i) {
    // The points are children of the patient, not of the wound. Their x and y still match the
    // wound's, since it sits at 0, 0.
    GameObject& object = Child(world, patient, std::string(Names::BubblePointPrefix) + std::to_string(i),
                               {s.bubblePoints[i].x, s.bubblePoints[i].y, s.bubbleDepth});
    auto& point = object.AddComponent<BubbleTriggerPoint>();
    point._collider = &Common::BoxTrigger(object, s.bubblePointSize);
    // The default quota of 15 hits is half a second of spray at 30 particles per second, if every
    // particle hits the point.
    point._totalParticleHit = s.bubbleHits;
    point._bubbles = &Particles(Child(world, object, Names::Bubbles), true);
    auto& brush = Child(world, object, "FoamBrush").AddComponent<engine::paint::PaintBrush>();
    // Each point has its own brush, but they all paint on the wound's one surface, so the patches
    // of foam join up.
    brush.surfaces.emplace_back(&foam);
    brush.radius = s.foamRadius;
    brush.color = engine::Color::white;
    // Starts disabled so that no foam is painted before the point is sprayed.
    brush.SetEnabled(false);
    point._painter = &brush;
    master._bubbleTriggerPoints.emplace_back(&point);
  }
  return master;
}

// Builds the plaster over the wound and, apart from it, the controller that bends it.
PlasterController& BuildPlaster(engine::World& world, GameObject& root, GameObject& patient, GenericInputHandler& input,
                                RunnerCameraFollower& follower, const HedgehogAttackSettings& s) {
  GameObject& plasterObject = Child(world, patient, Names::Plaster, s.plasterPosition);
  auto& skin = plasterObject.AddComponent<engine::SkinnedMeshRenderer>();
  skin.sharedMesh = "Plaster";
  auto& animator = plasterObject.AddComponent<engine::Animator>(PlasterAnimator(s.clipLength));
  // Stays off until it is enabled, so neither Idle nor Bend poses the plaster before its scene.
  animator.SetEnabled(false);
  GameObject& hand = Child(world, plasterObject, Names::PlasterTutorialHand, s.plasterTutorialHandLocal);
  Mesh(hand, "TutorialHand");
  hand.SetActive(false);
  plasterObject.SetActive(false);

  // The controller sits on its own object under the root, so hiding the plaster does not switch it
  // off too.
  auto& plaster = Child(world, root, "PlasterController").AddComponent<PlasterController>();
  Common::Tune(plaster, s.plaster);
  plaster._inputHandler = &input;
  plaster._plasterTransform = &plasterObject.transform();
  // A separate marker at the plaster's position. It is active while the plaster is hidden, and
  // stays put if the plaster itself is moved.
  plaster._plasterStartPos = &Child(world, patient, "PlasterCameraTarget", s.plasterPosition).transform();
  plaster._runnerCameraFollower = &follower;
  plaster.tutorialHand = &hand;
  plaster._animator = &animator;
  plaster._plasterSkinnedMeshRenderer = &skin;
  return plaster;
}

}  // namespace

// Builds everything in dependency order and returns the root.
GameObject& BuildHedgehogAttack(engine::World& world, const HedgehogAttackSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<HedgehogAttackMiniGameManager>(world, Opening, s);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "HedgehogAttackCanvas");
  GameObject& cameraObject = camera.gameObject();
  // The area hangs on the camera at distance 0.4, so at the opening position z -1.05 it lies at z
  // -0.65, in front of the spray's rig at -0.3 and the hand's at -0.15. The camera's event mask 1
  // << 9 has only the bit of the area's layer 9, so change those two together.
  auto& input = Common::TouchArea(world, cameraObject, Names::TouchArea, s.touchArea);
  auto& follower = cameraObject.AddComponent<RunnerCameraFollower>();
  follower.Offset = s.handCameraOffset;
  follower.SmoothTime = s.cameraSmoothTime;
  follower.Enabled = false;  // the camera's intro runs first
  auto& intro = cameraObject.AddComponent<CameraAnimatorCallbackController>();
  Common::Tune(intro, s.cameraIntro);
  intro._runnerCameraFollower = &follower;
  intro._cameraAnimator = &cameraObject.AddComponent<engine::Animator>(
      IntroController("HedgehogCamera", s.cameraIntroLength, CameraAnimatorCallbackController::Function, s.clipLength));
  auto& handFollower = cameraObject.AddComponent<CameraFollowerForHand>();
  // Stays off; it gets its target below but does not move the camera alongside the runner
  // follower.
  handFollower.Enabled = false;

  GameObject& patient = ChildAt(world, root, Names::Patient, {0.0f, 0.0f, 0.0f});
  Mesh(patient, "PatientBack");
  auto& patientAnimator = patient.AddComponent<engine::Animator>(
      Common::TriggerController("Patient", {std::string(MasterController::Outro)}, s.clipLength));

  GameObject& hedgehog = ChildAt(world, root, Names::Hedgehog, s.hedgehogPosition);
  Mesh(hedgehog, "Hedgehog");
  hedgehog.AddComponent<engine::Animator>(
      IntroController("Hedgehog", s.hedgehogIntroLength, HedgehogAnimationCallbackController::Function, s.clipLength));
  auto& hedgehogRelay = hedgehog.AddComponent<HedgehogAnimationCallbackController>();

  auto& spikes = BuildSpines(world, root, patient, s);
  auto& hand = BuildHand(world, root, input, follower, s);
  // The targets can only be set now that the hand exists. The follower itself was needed earlier,
  // as an argument to BuildHand.
  follower.Target = &hand.transform();
  handFollower.TargetToFollow = &hand.transform();
  auto& bubbles = BuildWound(world, root, patient, s);
  auto& spray = BuildSpray(world, root, input, follower, s);
  auto& plaster = BuildPlaster(world, root, patient, input, follower, s);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const HedgehogAttackLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  // Built last, because it takes a reference to each controller made above.
  auto& master = Child(world, root, "MasterController").AddComponent<MasterController>();
  Common::Tune(master, s.master);
  master._hedgehogAnimationCallbackController = &hedgehogRelay;
  // The hand is passed twice, here as the object to activate and below as the controller to
  // initialise.
  master.hand = &hand.gameObject();
  master._miniGameManager = &manager;
  master._spikeMaster = &spikes;
  master._handController = &hand;
  master._bubbleMaster = &bubbles;
  master._sprayController = &spray;
  master._plasterController = &plaster;
  master._manAnimator = &patientAnimator;
  // The only path to the end of the game: the plaster's completion leads to this event, and the
  // event to Finish.
  master.OnGameEndWithDelay.Add(&manager, &HedgehogAttackMiniGameManager::Finish);
  manager._masterController = &master;
  return root;
}

// Takes the settings by value and moves them into the template, so later changes to the caller's
// copy have no effect on it.
engine::Prefab HedgehogAttackTemplate(HedgehogAttackSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::HedgehogAttack, &BuildHedgehogAttack, std::move(settings));
}

}  // namespace MiniGames::HedgehogAttack_Minigame
