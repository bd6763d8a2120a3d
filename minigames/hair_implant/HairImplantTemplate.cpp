/*
 * Builds the whole scene in code, from root and camera down to the flow component, and pairs that
 * builder with its settings as a prefab. Small helpers each make one kind of part and hand back
 * the pieces that later steps must link. The order follows those links: the touch area comes
 * before the parts that take its input, the patches before the brushes that paint them, and the
 * flow last, when everything it points to exists. Several parts of later stages start switched off
 * and wait for their turn.
 */
#include "minigames/hair_implant/HairImplantTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/hair_implant/HairImplantGameplayManager.h"
#include "minigames/hair_implant/HairImplantMinigameManager.h"
#include "minigames/hair_implant/HairImplantScene.h"
#include "minigames/hair_implant/HairRollOnController.h"
#include "minigames/hair_implant/HairToolBehaviour.h"
#include "minigames/hair_implant/HairToolController.h"
#include "minigames/hair_implant/PlasterController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::HairImplant_Minigame {

using namespace HairImplantScripts;
namespace Names = HairImplantNames;
namespace Paint = PosterPaint_Minigame::PosterPaintScripts;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::HairImplant, Names::Root, Names::Camera};

namespace {

// Two components of one object, passed on as plain pointers during the build; the flow stores them
// as weak handles.
struct Patch {
  engine::paint::PaintSurface* surface;
  Paint::ChangeCounterBehaviour* counter;
};

// A paintable patch with its change counter (off until its stage) and the behaviour that ends the stage.
Patch PaintedPatch(engine::World& world, GameObject& parent, std::string_view name, engine::Vector2 size, int texelsX,
                   int texelsY, engine::Color base, float paintValue) {
  GameObject& object = ChildAt(world, parent, name, {0.0f, 0.0f, 0.0f});
  auto& surface = object.AddComponent<engine::paint::PaintSurface>();
  surface.size = size;
  surface.width = texelsX;
  surface.height = texelsY;
  surface.baseColor = base;
  auto& counter = object.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  counter.SetEnabled(false);
  auto& behaviour = object.AddComponent<Paint::ChangeCounterBehaviour>();
  behaviour.Counter = &counter;
  // A threshold in texels. By default the roll-on ends at 270 of 24 x 16 = 384, about 70 percent,
  // and the hair at 336 of 24 x 20 = 480, exactly 70 percent.
  behaviour.PaintValue = paintValue;
  behaviour._trend = Paint::Trend::Ascending;
  return {&surface, &behaviour};
}

engine::paint::PaintBrush& Brush(GameObject& object, engine::paint::PaintSurface& surface, engine::Color color,
                                 const HairImplantSettings& s) {
  auto& brush = object.AddComponent<engine::paint::PaintBrush>();
  // Each brush knows a single surface, so the roll-on cannot mark the hair and the laser cannot
  // mark the bald patch.
  brush.surfaces.push_back(&surface);
  brush.radius = s.brushRadius;
  brush.reach = s.brushReach;
  brush.color = color;
  return brush;
}

PlasterController& BuildPlaster(engine::World& world, GameObject& head, std::string_view name, engine::Vector3 position,
                                const PlasterSettings& settings, GenericInputHandler& input,
                                const HairImplantSettings& s) {
  GameObject& object = ChildAt(world, head, name, position);
  object.AddComponent<engine::MeshRenderer>().mesh = "Plaster";
  auto& plaster = object.AddComponent<PlasterController>();
  Common::Tune(plaster, settings);
  // Both plasters and both tools get this same handler; the flow initializes them one after
  // another.
  plaster._genericInputHandler = &input;
  auto peel = std::make_shared<engine::AnimatorController>("Plaster");
  // Named by the controller's own constant, so the parameter created here is the one it refers to.
  // It starts at 0, before any progress.
  peel->AddFloat(std::string(PlasterController::MotionTimeParameter), 0.0f);
  peel->AddClip(Common::Clip("PlasterPeel", s.plasterClipLength))
      .AddState(Common::ScrubbedState("Peel", "PlasterPeel"));
  plaster._animator = &object.AddComponent<engine::Animator>(peel);
  return plaster;
}

// A tool's parts: the controller and its moving point rest on the patch; the pivot with the
// shown model waits out of view until the entrance slides it in.
template <typename Tool>
struct ToolRig {
  Tool* controller;
  GameObject* pivot;
  GameObject* model;
};

// One builder serves both tools, so a Tool type must accept the drag and the exit settings and
// have the entrance, input, target and moving members assigned below.
template <typename Tool>
ToolRig<Tool> BuildToolRig(engine::World& world, GameObject& root, GenericInputHandler& input, std::string_view name,
                           std::string_view pivotName, std::string_view mesh, const Common::DragToolSettings& drag,
                           const ToolExitSettings& exit, const Common::ToolSlide& entrance, float pivotStartX,
                           engine::Vector3 modelOffset) {
  GameObject& object = ChildAt(world, root, name, {0.0f, 0.0f, 0.0f});
  auto& tool = object.AddComponent<Tool>();
  Common::Tune(tool, drag);
  Common::Tune(tool, exit);
  tool._entrance = entrance;
  tool._inputManager = &input;
  // The target and the moving object are siblings, so shifting the target does not by itself carry
  // the shown model along.
  tool._targetPosWithoutLerp = &Child(world, object, std::string(name) + "Target").transform();
  GameObject& moving = Child(world, object, std::string(name) + "Moving");
  tool._movingObject = &moving;
  // Nested under the moving object, so the pivot's own offset adds to the drag: at the default
  // start of -2.0 it waits two units to the left of the moving point.
  GameObject& pivot = Child(world, moving, pivotName, {pivotStartX, 0.0f, 0.0f});
  // Only the model is set off from the pivot, by default 0.15 or 0.25 towards the camera, which
  // leaves the pivot's origin at the depth of the moving point.
  GameObject& model = Child(world, pivot, std::string(name) + "Model", modelOffset);
  model.AddComponent<engine::MeshRenderer>().mesh = std::string(mesh);
  return {&tool, &pivot, &model};
}

HairRollOnController& BuildRollOn(engine::World& world, GameObject& root, GenericInputHandler& input,
                                  engine::paint::PaintSurface& patch, const HairImplantSettings& s) {
  const auto rig =
      BuildToolRig<HairRollOnController>(world, root, input, Names::RollOn, Names::RollOnPivot, "RollOn", s.rollOnDrag,
                                         s.rollOnExit, s.rollOnEntrance, s.rollOnPivotStartX, s.rollOnModelOffset);
  HairRollOnController& rollOn = *rig.controller;
  rollOn._rotatingPivot = rig.pivot;
  // Placed on the pivot that rotates, not on the offset model, so a tilt does not swing the brush
  // away from its point.
  auto& brush = Brush(*rig.pivot, patch, s.rollOnColor, s);
  brush.SetEnabled(false);  // until the roll-on is in place
  rollOn._painter = &brush;
  return rollOn;
}

// The body is the tilting pivot, returned beside the controller because the camera follower needs
// it as its target.
struct HairToolObjects {
  HairToolController* controller;
  GameObject* body;
};

HairToolObjects BuildHairTool(engine::World& world, GameObject& root, GenericInputHandler& input,
                              engine::paint::PaintSurface& hair, const HairImplantSettings& s) {
  const auto rig = BuildToolRig<HairToolController>(world, root, input, Names::HairTool, Names::HairToolPivot,
                                                    "LaserHairTool", s.hairToolDrag, s.hairToolExit, s.hairToolEntrance,
                                                    s.hairToolPivotStartX, s.hairToolModelOffset);
  HairToolController& tool = *rig.controller;
  GameObject& body = *rig.pivot;
  tool._rotatingObject = &body;
  // The trigger list is empty because this animator is governed by being enabled and disabled, not
  // by triggers.
  auto& animator = rig.model->AddComponent<engine::Animator>(Common::TriggerController("HairTool", {}));
  animator.SetEnabled(false);  // runs only while pressed
  tool._animator = &animator;

  // The beam's end is the pivot's origin, so the tilt does not move where it paints.
  GameObject& laser = Child(world, body, Names::Laser);
  laser.AddComponent<engine::MeshRenderer>().mesh = "LaserBeam";
  laser.AddComponent<HairHitPoint>();
  // Unlike the roll-on's brush this one stays enabled; the inactive laser object is what holds it
  // back.
  Brush(laser, hair, s.hairPaintColor, s);
  laser.SetActive(false);
  tool._laser = &laser;

  GameObject& particlesObject = Child(world, body, Names::HairParticles);
  auto& particles = particlesObject.AddComponent<engine::ParticleSystem>();
  // The system is set to play and loop from the start, but with emission off and its object
  // inactive nothing appears yet. Once emitting, 30 particles a second living 0.5 seconds make
  // about 15 at a time.
  particles.main.playOnAwake = true;
  particles.main.loop = true;
  particles.main.startLifetime = engine::MinMaxCurve(s.hairParticleLifetime);
  particles.emission.rateOverTime = engine::MinMaxCurve(s.hairParticleRate);
  particles.emission.enabled = false;
  particlesObject.SetActive(false);
  tool._particleSystem = &particles;
  return {&tool, &body};
}

}  // namespace

GameObject& BuildHairImplant(engine::World& world, const HairImplantSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<HairImplantMinigameManager>(world, Opening, s);
  // The camera and the patient are both built with the flow's own trigger constant, so the name it
  // later sends is one the patient's controller knows.
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController(
      "Camera", {std::string(HairImplantGameplayManager::FinishTrigger)}, s.finishClipLength));
  auto& follower = camera.gameObject().AddComponent<HairImplantCameraFollower>();
  Common::Tune(follower, s.cameraFollow);
  follower._animator = &cameraAnimator;
  // The area's layer must be in the camera's event mask: by default layer 9 and 1 << 9. Changing
  // one alone would leave the camera's touches without a target.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "HairImplantCanvas");

  GameObject& head = ChildAt(world, root, Names::Head, s.headPosition);
  head.AddComponent<engine::MeshRenderer>().mesh = "BaldHead";
  auto& patientAnimator = head.AddComponent<engine::Animator>(Common::TriggerController(
      "Patient", {std::string(HairImplantGameplayManager::FinishTrigger)}, s.finishClipLength));

  // Both patches are placed at the same point, so the flow hides this one when it shows the hair.
  const Patch patch = PaintedPatch(world, root, Names::BaldArea, s.patchSize, s.patchTexelsX, s.patchTexelsY,
                                   s.skinColor, s.rollOnPaintValue);
  const Patch hair = PaintedPatch(world, root, Names::Hair, s.hairSize, s.hairTexelsX, s.hairTexelsY, s.hairBaseColor,
                                  s.hairPaintValue);
  GameObject& hairObject = hair.surface->gameObject();
  // Tilted by 45 degrees, the default height of 0.71 covers about 0.71 x 0.707 = 0.5 upright, the
  // height of the bald patch.
  hairObject.transform().SetEulerAngles(s.hairAngles);
  // The flow looks for a renderer on this object to tint the finished hair; without one the tint
  // is skipped.
  hairObject.AddComponent<engine::MeshRenderer>().material().SetColor(s.hairMaterialColor);
  hairObject.SetActive(false);  // shown when the roll-on is done

  auto& first = BuildPlaster(world, head, Names::FirstPlaster, s.firstPlasterPosition, s.firstPlaster, input, s);
  auto& second = BuildPlaster(world, head, Names::SecondPlaster, s.secondPlasterPosition, s.secondPlaster, input, s);
  auto& rollOn = BuildRollOn(world, root, input, *patch.surface, s);
  const HairToolObjects tool = BuildHairTool(world, root, input, *hair.surface, s);
  // Set only now because the follower is made with the camera, before the tool exists. It follows
  // the pivot, which carries the tilt, not the moving object above it.
  follower.TargetToFollow = &tool.body->transform();

  auto& particles = tool.controller->gameObject().AddComponent<HairToolBehaviour>();
  Common::Tune(particles, s.hairParticles);
  // The same counter that ends the hair stage, so the particles and the stage's progress are
  // judged from one count.
  particles.Counter = hair.counter->Counter;
  particles._hairParticle = tool.controller->_particleSystem;

  // Every level plays this one scene; each level's variant object only marks it.
  for (const HairImplantLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  // The ten links below are the ten that ReportWiring checks, so a new part has to be added in
  // both places.
  auto& flow = Child(world, root, "HairImplantGameplay").AddComponent<HairImplantGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._firstPlaster = &first;
  flow._secondPlaster = &second;
  flow._hairRollOnController = &rollOn;
  flow._rollOnChangeCounterBehaviour = patch.counter;
  flow._hairRollOn = patch.surface;
  flow._hairToolController = tool.controller;
  flow._hairToolChangeCounterBehaviour = hair.counter;
  flow._hairTool = hair.surface;
  flow._patientAnimator = &patientAnimator;
  flow._hairImplantCameraFollower = &follower;
  return root;
}

// The settings are taken by value and moved on, so the prefab does not depend on the caller's
// copy. The builder is passed along, not called here.
engine::Prefab HairImplantTemplate(HairImplantSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::HairImplant, &BuildHairImplant, std::move(settings));
}

}  // namespace MiniGames::HairImplant_Minigame
