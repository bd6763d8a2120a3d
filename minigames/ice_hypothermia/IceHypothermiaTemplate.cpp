/*
 * Assembles the scene's object tree in code, copies the settings into its components and connects
 * them by direct references. BuildIceHypothermia works in order of dependence: root and camera
 * first, then the ice with its paint surface, since the patient's melt painters and the torch's
 * flame both draw on that surface. The patient and the torch come next, and the camera's target
 * and the gameplay manager are set after them because they refer to the finished parts. The torch,
 * its flame trigger and the brushes start switched off.
 */
#include "minigames/ice_hypothermia/IceHypothermiaTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/ice_hypothermia/DetectionPoint.h"
#include "minigames/ice_hypothermia/FireTorchBehaviour.h"
#include "minigames/ice_hypothermia/FireTorchController.h"
#include "minigames/ice_hypothermia/HypothermiaPatient.h"
#include "minigames/ice_hypothermia/IceHypothermiaCameraFollower.h"
#include "minigames/ice_hypothermia/IceHypothermiaGameplayManager.h"
#include "minigames/ice_hypothermia/IceHypothermiaMinigameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::IceHypothermia_Minigame {

using namespace IceHypothermiaScripts;
namespace Names = IceHypothermiaNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

// Names the root, camera and rig for MiniGameRoot. The template function at the end passes the
// same MiniGameTypes value, so change both together.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::IceHypotermia, Names::Root, Names::Camera, Names::CameraRig};
using Common::ChildAt;
using engine::GameObject;

namespace {

// Adds a particle system that stays still until something plays it, because playOnAwake is cleared
// here. The looping effects (breath and fire) pass their lifetime as the duration too; the
// one-shot tick has a duration of its own.
engine::ParticleSystem& Particles(GameObject& object, bool loop, float duration, float lifetime, float rate) {
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.main.playOnAwake = false;
  particles.main.loop = loop;
  particles.main.duration = duration;
  particles.main.startLifetime = engine::MinMaxCurve(lifetime);
  particles.emission.rateOverTime = engine::MinMaxCurve(rate);
  return particles;
}

// Reach and melt colour are shared by the torch and the spot painters, and callers choose the
// radius. The brush is left enabled here, so callers switch it or its object off themselves.
engine::paint::PaintBrush& Brush(GameObject& object, engine::paint::PaintSurface& ice, float radius,
                                 const IceHypothermiaSettings& s) {
  auto& brush = object.AddComponent<engine::paint::PaintBrush>();
  brush.surfaces.push_back(&ice);
  brush.radius = radius;
  brush.reach = s.brushReach;
  brush.color = s.meltColor;
  return brush;
}

// One body part held by the ice, its spot with the bar, its melted look and its sparkle.
void BuildRig(engine::World& world, GameObject& patient, GameObject& ice, engine::paint::PaintSurface& surface,
              HypothermiaPatient::Rig& rig, const IceSpotLayout& layout, const IceHypothermiaSettings& s) {
  // The part name is the stem of object and mesh names: a part called Head would give the mesh
  // PatientHead and the painter object HeadMelt. Names should therefore differ between layouts.
  const std::string part(layout.part);
  GameObject& limb = ChildAt(world, patient, part, layout.position);
  limb.AddComponent<engine::MeshRenderer>().mesh = "Patient" + part;
  auto& body = limb.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;  // frozen
  Common::SolidBox(limb, layout.bodySize);
  // Ties this limb's body to the same Rig that receives its detection point below.
  rig.Components.emplace_back(&body);

  GameObject& spotObject = ChildAt(world, ice, part + std::string(Names::SpotSuffix), layout.position);
  // The layer comes from the melting settings that are also tuned into the flame's
  // FireTorchBehaviour, so the spot and the torch work from one value.
  spotObject.SetLayer(s.melting._spotLayer);
  spotObject.AddComponent<engine::MeshRenderer>().mesh = "IceSpot";
  auto& collider = spotObject.AddComponent<engine::SphereCollider>();
  collider.radius = s.spotRadius;
  // A trigger reports overlaps without pushing back, so the flame can pass through the spot.
  collider.isTrigger = true;
  auto& spot = spotObject.AddComponent<DetectionPoint>();
  Common::Tune(spot, s.spot);
  const Common::FillBarObjects bar = Common::FillBar(world, spotObject, "Bar", s.spotBarOffset);
  bar.parent->transform().SetLocalScale(engine::kOne);  // its scene scale; shrunk when the spot is made
  spot._progressBar.Wire(bar);

  // The painter's whole object is inactive, so its brush leaves the ice untouched until that
  // object is activated; the spot keeps the reference needed for that.
  GameObject& painter = ChildAt(world, ice, part + "Melt", layout.position);
  Brush(painter, surface, s.spotPainterRadius, s);
  painter.SetActive(false);
  spot._painter = &painter;
  GameObject& tick = ChildAt(world, ice, part + std::string(Names::TickSuffix), layout.position);
  spot._tick = &Particles(tick, false, s.spotTickSeconds, s.spotTickLifetime, s.particleRate);
  rig.DetectionPoint = &spot;
}

// Limbs, face and breath hang directly under the patient object, while the chest sits under the
// armature. The armature's scale therefore reaches the chest but not the other parts.
HypothermiaPatient& BuildPatient(engine::World& world, GameObject& root, GameObject& ice,
                                 engine::paint::PaintSurface& surface, const IceHypothermiaSettings& s) {
  GameObject& object = ChildAt(world, root, Names::Patient, s.bodyPosition);
  auto& patient = object.AddComponent<HypothermiaPatient>();
  Common::Tune(patient, s.patient);
  GameObject& armature = Child(world, object, "Armature");
  armature.transform().SetLocalScale(s.armatureScale);
  GameObject& chest = Child(world, armature, "Chest");
  chest.AddComponent<engine::MeshRenderer>().mesh = "PatientBody";
  patient._body = &chest;
  GameObject& face = Child(world, object, "Face");
  auto& shapes = face.AddComponent<engine::SkinnedMeshRenderer>();
  shapes.sharedMesh = "PatientFace";
  // The count has to be set first and be at least 2, because the next line writes the shape at
  // index 1.
  shapes.SetBlendShapeCount(s.faceShapes);
  shapes.SetBlendShapeWeight(1, s.patient._faceFrom);  // frozen
  patient._blendShapeFace = &shapes;
  patient._breathParticle =
      &Particles(Child(world, object, "Breath"), true, s.breathLifetime, s.breathLifetime, s.particleRate);

  // The order here decides which layout builds which limb: s.spots[0] is the head, [1] the left
  // arm, [2] the right arm, [3] the left leg and [4] the right leg. Reordering one side alone puts
  // spots on the wrong rigs.
  HypothermiaPatient::Rig* rigs[] = {&patient._head, &patient._leftArm, &patient._rightArm, &patient._leftLeg,
                                     &patient._rightLeg};
  // Stops at the shorter list: with three layouts the leg rigs keep their initial state, and a
  // sixth layout would be ignored.
  for (std::size_t i = 0; i < s.spots.size() && i < std::size(rigs); ++i)
    BuildRig(world, object, ice, surface, *rigs[i], s.spots[i], s);
  return patient;
}

FireTorchController& BuildTorch(engine::World& world, GameObject& root, GenericInputHandler& input,
                                engine::paint::PaintSurface& surface, const IceHypothermiaSettings& s) {
  GameObject& object = ChildAt(world, root, "FireTorchController", engine::kZero);
  auto& torch = object.AddComponent<FireTorchController>();
  // Two calls, because the controller takes two separate groups of settings.
  Common::Tune(torch, s.torchDrag);
  Common::Tune(torch, s.torch);
  torch._inputManager = &input;
  // The target and the visible torch both begin at torchStart, so there is no gap between them at
  // the outset.
  torch._targetPosWithoutLerp = &ChildAt(world, object, "FireTorchTarget", s.torchStart).transform();
  GameObject& moving = ChildAt(world, object, Names::Torch, s.torchStart);
  moving.AddComponent<engine::MeshRenderer>().mesh = "FireTorch";
  moving.SetActive(false);  // until it slides in
  // One object fills both roles, so the slide and the later movement act on the same transform.
  torch._movingObject = &moving;
  torch._slidingObject = &moving;
  torch._entrance = s.torchEntrance;
  torch._exit = s.torchExit;
  torch._hasEntrance = true;
  torch._hasExit = true;

  // As a child of the moving torch, the flame carries its trigger, brush and particles along, and
  // it is inactive for as long as the torch is.
  GameObject& flame = Child(world, moving, Names::Flame);
  auto& trigger = Common::KinematicTrigger<engine::SphereCollider>(flame);
  trigger.radius = s.flameRadius;
  trigger.SetEnabled(false);  // lit by a touch
  torch._collider = &trigger;
  Common::Tune(flame.AddComponent<FireTorchBehaviour>(), s.melting);
  auto& painter = Brush(flame, surface, s.brushRadius, s);
  // Disabled as a component, not through its object, because the trigger and the particles share
  // that object and would go off with it.
  painter.SetEnabled(false);
  torch._painter = &painter;
  torch._fire = &Particles(flame, true, s.fireLifetime, s.fireLifetime, s.particleRate);
  return torch;
}

// The single state is also the default one, so the animator enters the intro without being told
// to.
std::shared_ptr<engine::AnimatorController> Intro(const IceHypothermiaSettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("IceHypothermiaIntro");
  engine::AnimationClip clip = Common::Clip("Intro", s.introSeconds);
  // The event must be added before the clip is moved into the controller on the next line. Its
  // name belongs to the gameplay manager, which sits on the same object as the Animator given this
  // controller.
  clip.AddEvent(1.0f, std::string(IceHypothermiaGameplayManager::AnimationFinished));
  controller->AddClip(std::move(clip)).AddState(Common::OnceState("Intro", "Intro")).SetDefaultState("Intro");
  return controller;
}

}  // namespace

GameObject& BuildIceHypothermia(engine::World& world, const IceHypothermiaSettings& s) {
  // The camera rides on a rig that follows the patient.
  const auto [manager, root, camera] = Common::MiniGameRoot<IceHypothermiaMinigameManager>(world, Opening, s);
  Common::Tune(manager, s.manager);
  // The parent is used without a null check, so this relies on MiniGameRoot having put the camera
  // on its rig.
  GameObject& rig = camera.transform().parent()->gameObject();
  auto& follower = rig.AddComponent<IceHypothermiaCameraFollower>();
  Common::Tune(follower, s.follow);
  // The view angles go on the camera and the follower on the rig, which keeps the tilt apart from
  // the following movement.
  camera.transform().SetEulerAngles(s.cameraAngles);
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "IceHypothermiaCanvas");

  GameObject& ice = ChildAt(world, root, Names::Ice, s.icePosition);
  ice.transform().SetEulerAngles(s.iceAngles);
  ice.AddComponent<engine::MeshRenderer>().mesh = "IceBlock";
  // Has to exist before BuildPatient and BuildTorch, which hand its address to their brushes. Area
  // and texel counts are set separately, so a larger ice with the same counts is painted more
  // coarsely.
  auto& surface = ice.AddComponent<engine::paint::PaintSurface>();
  surface.size = s.iceSize;
  surface.width = s.iceTexelsX;
  surface.height = s.iceTexelsY;
  surface.baseColor = s.iceColor;
  Common::SolidBox(ChildAt(world, root, "Floor", s.floorPosition), s.floorSize);

  HypothermiaPatient& patient = BuildPatient(world, root, ice, surface, s);
  FireTorchController& torch = BuildTorch(world, root, input, surface, s);
  // Reads the torch's moving object, so it has to come after BuildTorch.
  follower.TargetToFollow = &torch._movingObject->transform();

  GameObject& flowObject = Child(world, root, "IceHypothermiaGameplay");
  auto& flow = flowObject.AddComponent<IceHypothermiaGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._fireTorchController = &torch;
  flow._hypothermiaPatient = &patient;
  flowObject.AddComponent<engine::Animator>(Intro(s));

  // Every level plays this one scene; each level's variant object only marks it.
  for (const IceHypothermiaLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));
  return root;
}

// Settings arrive by value and are moved on, so later changes to the caller's own copy do not
// reach the template. The builder is passed as a function, not called here.
engine::Prefab IceHypothermiaTemplate(IceHypothermiaSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::IceHypotermia, &BuildIceHypothermia, std::move(settings));
}

}  // namespace MiniGames::IceHypothermia_Minigame
