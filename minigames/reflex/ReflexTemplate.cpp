/*
 * Builds the whole Reflex scene in code and wires its components to each other by pointer.
 * BuildReflex makes the shared stage scene and the touch input first, then the face, the eye stage
 * and one hit stage per leg, pushing each stage into the level in playing order. The helpers
 * create objects before the components that refer to them. Animator states, triggers and event
 * keys are plain strings that the runtime classes also spell out, so a name changed here must
 * change there too.
 */
#include "minigames/reflex/ReflexTemplate.h"

#include <string>
#include <utility>

#include "core/animation/AnimEventTriggerDetector.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/reflex/Eye_Stage.h"
#include "minigames/reflex/Hammer_Controller.h"
#include "minigames/reflex/Hit_Stage.h"
#include "minigames/reflex/ReflexChain.h"
#include "minigames/reflex/Reflex_Circle.h"
#include "minigames/reflex/Reflex_EyeCloseLid.h"
#include "minigames/reflex/Reflex_EyeController.h"
#include "minigames/reflex/Reflex_LightCollision.h"
#include "minigames/reflex/Reflex_LightController.h"
#include "minigames/stage_based/StageScene.h"
#include "minigames/stage_based/SwingingArrow.h"
#include "minigames/stage_based/TriggerStates.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::Reflex {

namespace Names = ReflexNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;
using SceneTop = StageBased::StageScene<Reflex_MinigameManager, Reflex_Gameplay, Reflex_Level>;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::Reflex, Names::Root, Names::Camera};
using StageBased::TriggerStates;

namespace {

// Joins side and part with nothing between them: "Left" and "Gauge" give "LeftGauge".
std::string Named(std::string_view side, std::string_view part) { return std::string(side) + std::string(part); }

// The pupil's four blend shapes, in the order the eye controller's indices name them.
Reflex_EyeController& BuildEye(engine::World& world, GameObject& root, const ReflexSettings& s) {
  GameObject& eye = ChildAt(world, root, Names::Eye, s.eyePosition);
  auto& mesh = eye.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.sharedMesh = "Eye";
  mesh.SetBlendShapeNames({"Left", "Right", "Up", "Down"});
  auto& controller = eye.AddComponent<Reflex_EyeController>();
  controller._skinnedMeshRenderer = &mesh;
  return controller;
}

Reflex_EyeCloseLid& BuildLid(engine::World& world, GameObject& eye, std::string_view name, Vector3 offset,
                             const ReflexSettings& s) {
  GameObject& object = Child(world, eye, name, offset);
  // Lid and circle layers both come from the beam's settings, the same ones its collision
  // component is tuned with, so the two sides agree.
  object.SetLayer(s.beam.lidLayer);
  Common::BoxTrigger(object, s.lidSize);
  auto& mesh = object.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.sharedMesh = std::string(name);
  mesh.SetBlendShapeNames({"Close"});
  auto& lid = object.AddComponent<Reflex_EyeCloseLid>();
  Common::Tune(lid, s.lid);
  lid._skinnedMeshRenderer = &mesh;
  return lid;
}

Reflex_Circle& BuildCircle(engine::World& world, GameObject& eye, int index, Vector3 offset, const ReflexSettings& s) {
  // The index counts from 0, giving Circle0 to Circle3 with the default offsets.
  GameObject& object = Child(world, eye, std::string(Names::CirclePrefix) + std::to_string(index), offset);
  object.SetLayer(s.beam.circleLayer);
  auto& collider = object.AddComponent<engine::SphereCollider>();
  collider.isTrigger = true;
  collider.radius = s.circleRadius;
  auto& circle = object.AddComponent<Reflex_Circle>();
  Common::Tune(circle, s.circle);
  // These trigger names belong to the circle's own animator; "Exit" here is separate from the
  // penlight's and the camera's.
  circle._anim =
      &object.AddComponent<engine::Animator>(TriggerStates("Circle", {{"Enter", "Enter"}, {"Exit", "Exit"}}));
  auto& fill = Child(world, object, "Fill").AddComponent<engine::SpriteRenderer>();
  fill.sprite = "CircleFill";
  fill.material().SetFloat(Common::FillProperty, 1.0f);
  circle._fillSprite = &fill;
  return circle;
}

Eye_Stage& BuildEyeStage(engine::World& world, GameObject& root, GameObject& stages, Reflex_Input& input,
                         const ReflexSettings& s) {
  auto& stage = Child(world, stages, "EyeStage").AddComponent<Eye_Stage>();
  Common::Tune(stage, s.eyeStage);
  // The eye comes first because the circles and lids become its children and take their offsets
  // from its centre.
  Reflex_EyeController& eye = BuildEye(world, root, s);
  for (std::size_t i = 0; i < s.circleOffsets.size(); ++i)
    stage._circles.push_back(&BuildCircle(world, eye.gameObject(), static_cast<int>(i), s.circleOffsets[i], s));

  GameObject& rig = ChildAt(world, root, Names::LightRig, s.lightRigPosition);
  // Half a turn about x maps local +y to -y and +z to -z, so a growing local y moves the penlight
  // down the screen.
  rig.transform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
  GameObject& penlight = Child(world, rig, Names::Penlight);
  penlight.AddComponent<engine::MeshRenderer>().mesh = "Penlight";
  auto& light = penlight.AddComponent<Reflex_LightController>();
  Common::Tune(light, s.light);
  light._input = &input;
  light._eye = &eye;
  light._animator = &penlight.AddComponent<engine::Animator>(
      TriggerStates("Penlight", {{"On", "On"}, {"Off", "Off"}, {"Exit", "Exit"}}));
  light._lids = {&BuildLid(world, eye.gameObject(), Names::UpperLid, s.upperLidOffset, s),
                 &BuildLid(world, eye.gameObject(), Names::LowerLid, s.lowerLidOffset, s)};

  // The beam hangs from the root at the camera's position, not from the rig, so it turns about the
  // viewer's eye line while the penlight moves on its own.
  GameObject& beam = ChildAt(world, root, Names::Beam, s.camera.position);
  auto& beamCollider = Common::KinematicTrigger<engine::BoxCollider>(beam);
  beamCollider.size = {s.beamWidth, s.beamWidth, s.beamLength};
  // A box is centred on its middle, so half the length is added to make it start at the beam's
  // origin. With length 1.2 it spans local z 0 to 1.2 and reaches past the eye's plane at z 1.
  beamCollider.center = {0.0f, 0.0f, s.beamLength / 2};
  Common::Tune(beam.AddComponent<Reflex_LightCollision>(), s.beam);
  light._flashLight = &beam.transform();

  stage._light = &light;
  StageBased::ClosedUntilStart(stage, {&rig, &beam});
  return stage;
}

// The arrow swings in "Stage1" or "Stage2", the swing of the leg that fires it.
std::shared_ptr<engine::AnimatorController> ArrowController(const ReflexSettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("GaugeArrow");
  // Idle names no clip, so the arrow has no swing until a "Stage{n}" trigger is set.
  controller->AddState({"Idle", "", 1.0f, {}, true});
  controller->SetDefaultState("Idle");
  for (std::size_t i = 0; i < s.legs.size(); ++i) {
    // State and trigger share the name that InitHammer formats from its index. Index 2 thus plays
    // "Stage2", built from legs[1] with its 0.9 s period.
    const std::string state = "Stage" + std::to_string(i + 1);
    controller->AddClip(Common::Clip("Arrow" + state, s.legs[i].swingPeriod));
    controller->AddState(Common::LoopState(state, "Arrow" + state));
    controller->AddTrigger(state);
    controller->AddTransition({"", state, {engine::AnimatorCondition::Trigger(state)}});
  }
  return controller;
}

// The blow: each swing sends its key through the relay as the hammer lands.
std::shared_ptr<engine::AnimatorController> HammerController(const ReflexSettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Hammer");
  controller->AddState({"Idle", "", 1.0f, {}, true});
  controller->SetDefaultState("Idle");
  for (const char* key : {"Correct", "False"}) {
    engine::AnimationClip clip = Common::Clip(std::string("Hammer") + key, s.blowSeconds);
    // The key is trigger, state and event argument at once, so the trigger chosen in CheckPosition
    // comes back to HitOccured unchanged.
    clip.AddEvent(s.blowAt, "OnAnimEvent", engine::AnimationEventArg::String(key));
    controller->AddClip(std::move(clip));
    controller->AddState(Common::OnceState(key, std::string("Hammer") + key));
    controller->AddTrigger(key);
    controller->AddTransition({"", key, {engine::AnimatorCondition::Trigger(key)}});
  }
  return controller;
}

Hit_Stage& BuildHitStage(engine::World& world, GameObject& root, GameObject& stages, Reflex_Input& input, int index,
                         const ReflexSettings& s) {
  // The index counts from 1 and must not exceed the number of legs: index 1 reads legs[0].
  const ReflexLegSettings& leg = s.legs[static_cast<std::size_t>(index - 1)];
  const std::string_view side = leg.side;
  auto& stage = Child(world, stages, Named(side, "LegStage")).AddComponent<Hit_Stage>();
  stage._animatorIndex = index;

  GameObject& legObject = ChildAt(world, root, Named(side, Names::Leg), leg.legPosition);
  legObject.AddComponent<engine::MeshRenderer>().mesh = Named(side, Names::Leg);
  auto& legController = legObject.AddComponent<Leg_Controller>();
  // HitOccured picks "LeftReflex" or "RightReflex" from the direction, while these names come from
  // the side, so the two settings of a leg must agree.
  const std::string reflex = Named(side, "Reflex");
  const std::string hurt = Named(side, "Hurt");
  legController._animator = &legObject.AddComponent<engine::Animator>(
      TriggerStates(Named(side, Names::Leg), {{reflex, reflex}, {hurt, hurt}}));

  GameObject& gauge = ChildAt(world, root, Named(side, Names::Gauge), leg.gaugePosition);
  gauge.AddComponent<engine::SpriteRenderer>().sprite = "Gauge";
  // GaugeIn gives its tween just the end scale, so the gauge must start from zero to grow in the
  // first time.
  gauge.transform().SetLocalScale(engine::kZero);
  // The marks use the same two angles as InZone, so retuning the zone moves what the player sees
  // along with what counts as a hit.
  Child(world, gauge, Named(side, Names::ZoneLow),
        StageBased::SwingingArrow::TipAt(leg.hammer._correctAngleDown, s.arrowLength));
  Child(world, gauge, Named(side, Names::ZoneHigh),
        StageBased::SwingingArrow::TipAt(leg.hammer._correctAngleUp, s.arrowLength));
  GameObject& pivot = Child(world, gauge, Named(side, Names::ArrowPivot));
  auto& arrowAnimator = pivot.AddComponent<engine::Animator>(ArrowController(s));
  // The arrow stands still until InitHammer sets the speed to 1.
  arrowAnimator.speed = 0;
  auto& swing = pivot.AddComponent<StageBased::SwingingArrow>();
  swing.amplitude = s.arrowAmplitude;
  swing._animator = &arrowAnimator;
  // The states listed here must match those from ArrowController, which gives each gauge the
  // swings of all legs, not just its own.
  for (std::size_t i = 0; i < s.legs.size(); ++i) swing._swingStates.push_back("Stage" + std::to_string(i + 1));
  GameObject& arrow = Child(world, pivot, Named(side, Names::Arrow));
  arrow.AddComponent<engine::SpriteRenderer>().sprite = "GaugeArrow";
  // The tip lies at angle 0 and at the marks' distance from the pivot. As the pivot turns it
  // carries the tip along, so a pivot at 30 degrees puts the tip between marks at 20 and 40.
  Child(world, arrow, Named(side, Names::ArrowTip), StageBased::SwingingArrow::TipAt(0, s.arrowLength));
  // The arrow shows once GaugeIn has finished, the gauge from InitHammer on. Their own active
  // flags are separate, so showing the gauge does not reveal the arrow early.
  arrow.SetActive(false);
  gauge.SetActive(false);

  GameObject& hammerObject = ChildAt(world, root, Named(side, Names::Hammer), leg.hammerPosition);
  hammerObject.AddComponent<engine::MeshRenderer>().mesh = "ReflexHammer";
  auto& hammer = hammerObject.AddComponent<Hammer_Controller>();
  Common::Tune(hammer, leg.hammer);
  // This animator sits on the pivot whose transform is read as _movingObject, so stopping it holds
  // the very angle that is judged.
  hammer._rotationAnimator = &arrowAnimator;
  hammer._hitAnimator = &hammerObject.AddComponent<engine::Animator>(HammerController(s));
  // The relay shares the object with the hit animator, whose clips send "OnAnimEvent".
  hammer._animEventTrigger = &hammerObject.AddComponent<MiniGameSystem::Utilities::AnimEventTriggerDetector>();
  hammer._leg = &legController;
  hammer._speedoMeter = &gauge;
  hammer._direction = leg.direction;
  hammer._movingObject = &pivot.transform();
  hammer._input = &input;
  hammer._arrow = &arrow;
  stage._hammer = &hammer;
  return stage;
}

}  // namespace

GameObject& BuildReflex(engine::World& world, const ReflexSettings& s) {
  const auto [manager, root, camera, gameplay, firstLevel] = StageBased::BuildStageScene<SceneTop>(world, Opening, s);
  auto& input =
      Common::TouchAreaObject(world, camera.gameObject(), Names::TouchArea, s.touchArea).AddComponent<Reflex_Input>();
  // Without a first level there is nothing to hold the stages, so the root is returned before the
  // face, eye and legs are made.
  if (!firstLevel) return root;
  Reflex_Level& level = *firstLevel;
  Common::Tune(level, s.level);
  // The chain rules ask for the stage triggers, and OnLastStageEnded sets "Exit". With three
  // stages, the camera needs one trigger for each stage after the first.
  level._camAnimator = &camera.gameObject().AddComponent<engine::Animator>(
      TriggerStates("ReflexCamera", {{"Stage2", "Stage2"}, {"Stage3", "Stage3"}, {"Exit", "Exit"}}));

  GameObject& face = ChildAt(world, root, Names::Face, s.facePosition);
  face.AddComponent<engine::MeshRenderer>().mesh = "GirlFace";
  auto& faceAnimator = face.AddComponent<engine::Animator>(TriggerStates("GirlFace", {}));
  // Stays off until OnLastStageEnded enables it.
  faceAnimator.SetEnabled(false);
  level._girlFace = &faceAnimator;

  GameObject& stages = level.gameObject();
  level._stages.push_back(&BuildEyeStage(world, root, stages, input, s));
  // The first leg is the level's second stage but has index 1, so its arrow plays "Stage1" while
  // the camera's trigger for it is "Stage2".
  for (std::size_t i = 0; i < s.legs.size(); ++i)
    level._stages.push_back(&BuildHitStage(world, root, stages, input, static_cast<int>(i) + 1, s));
  return root;
}

engine::Prefab ReflexTemplate(ReflexSettings settings) {
  // The settings come by value and are moved on, so a caller's own copy is left as it was.
  return Common::MiniGameTemplate(MiniGameTypes::Reflex, &BuildReflex, std::move(settings));
}

}  // namespace MiniGames::Reflex
