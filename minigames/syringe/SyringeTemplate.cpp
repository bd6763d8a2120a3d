/*
 * Builds the whole scene in code and wires its components together. BuildSyringe first makes the
 * manager, camera and touch area, then the props that several stages share, and last the stages,
 * each of which receives the props it drives through Scene. Objects seen on screen hang under the
 * root or the gauge, while the stage components sit under the level's object. The trigger names
 * given to each animator here must match the strings that the stages and the hand controller fire.
 */
#include "minigames/syringe/SyringeTemplate.h"

#include <utility>

#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/stage_based/StageScene.h"
#include "minigames/stage_based/TriggerStates.h"
#include "minigames/syringe/Fiske_HandController.h"
#include "minigames/syringe/SyringeChain.h"
#include "minigames/syringe/SyringeStages.h"
#include "minigames/syringe/Syringe_ArrowSwing.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::Syringe {

namespace Names = SyringeNames;
using Common::Child;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;
using SceneTop = StageBased::StageScene<Syringe_MinigameManager, Syringe_Gameplay, Syringe_Level>;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::Syringe, Names::Root, Names::Camera};
using StageBased::TriggerStates;

namespace {

// Carries the objects used by more than one build step. The pointers do not own anything and serve
// only while the scene is being built.
struct Scene {
  Syringe_Input* input;
  engine::Animator* syringe;
  engine::Animator* flickHand;
  engine::Animator* leftHand;
  engine::Animator* capsule;
};

// Makes a visible object with its own animator. The name doubles as the mesh name, so renaming an
// object also changes the mesh it asks for.
engine::Animator& Prop(engine::World& world, GameObject& root, std::string_view name, Vector3 at,
                       std::shared_ptr<engine::AnimatorController> controller) {
  GameObject& object = Child(world, root, name, at);
  object.AddComponent<engine::MeshRenderer>().mesh = std::string(name);
  return object.AddComponent<engine::Animator>(std::move(controller));
}

// The arrow swings in its animator's looping "Swing" state from its first "ReadyToHit" on.
std::shared_ptr<engine::AnimatorController> ArrowController(const SyringeSettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("GaugeArrow");
  // One pass of this clip stands for one full swing: the swing component turns the state's
  // normalized time into a sine, so the period is tuned here and not in the angle formula.
  controller->AddClip(Common::Clip("ArrowSwing", s.swing.period));
  controller->AddState({"Idle", "", 1.0f, {}, true}).AddState(Common::LoopState("Swing", "ArrowSwing"));
  controller->SetDefaultState("Idle");
  controller->AddTrigger("ReadyToHit");
  // Nothing leads out of Swing, so the ReadyToHit fired after a later flick does not restart the
  // arrow.
  controller->AddTransition({"Idle", "Swing", {engine::AnimatorCondition::Trigger("ReadyToHit")}});
  return controller;
}

Fiske_Stage& BuildFlick(engine::World& world, GameObject& root, GameObject& stages, const Scene& scene,
                        const SyringeSettings& s) {
  auto& stage = Child(world, stages, "FlickStage").AddComponent<Fiske_Stage>();
  auto& hand = stage.gameObject().AddComponent<Fiske_HandController>();
  Common::Tune(hand, s.hand);
  hand._forwardController = scene.flickHand;
  hand._fiskeController = scene.syringe;
  hand._leftHandController = scene.leftHand;
  hand._input = scene.input;

  GameObject& gauge = Child(world, root, Names::Gauge, s.gaugePosition);
  gauge.AddComponent<engine::SpriteRenderer>().sprite = "Gauge";
  // Starts at nothing, so the first ready has a gauge to grow; the hand controller scales it
  // between 0 and 1 from then on.
  gauge.transform().SetLocalScale(engine::kZero);
  hand._speedometer = &gauge.transform();
  hand._spriteAnimator =
      &gauge.AddComponent<engine::Animator>(TriggerStates("Gauge", {{"Enter", "Enter"}, {"Exit", "Exit"}}));
  // The marks are placed from the same angles that CheckAngle compares against, and at the arrow's
  // own length, so the zone the player sees is the zone that counts.
  Child(world, gauge, Names::ZoneLow, StageBased::SwingingArrow::TipAt(s.hand._lowAngle, s.arrowLength));
  Child(world, gauge, Names::ZoneHigh, StageBased::SwingingArrow::TipAt(s.hand._highAngle, s.arrowLength));

  // Left at the gauge's origin, which makes the arrow turn about the same centre the zone marks
  // are measured from.
  GameObject& pivot = Child(world, gauge, Names::ArrowPivot);
  auto& arrowAnimator = pivot.AddComponent<engine::Animator>(ArrowController(s));
  // Held still until SetHandMovements sets the speed to 1 on the first ready.
  arrowAnimator.speed = 0;
  auto& swing = pivot.AddComponent<Syringe_ArrowSwing>();
  Common::Tune(swing, s.swing);
  swing._animator = &arrowAnimator;
  hand._rotateController = &arrowAnimator;
  // The angle is read from the pivot, since the swing rotates that object and the arrow below it
  // only follows.
  hand._angleChecker = &pivot.transform();
  GameObject& arrow = Child(world, pivot, Names::Arrow);
  arrow.AddComponent<engine::SpriteRenderer>().sprite = "GaugeArrow";
  Child(world, arrow, Names::ArrowTip, StageBased::SwingingArrow::TipAt(0, s.arrowLength));
  // Only the picture is hidden. The animator and the swing sit on the pivot, so switching the
  // arrow off between flicks leaves them and the angle reading alone.
  arrow.SetActive(false);
  hand._arrow = &arrow;

  const Common::FillBarObjects air = Common::FillBar(world, root, Names::AirBar, s.airBarPosition, "AirBarFill");
  air.parent->transform().SetLocalScale(engine::Vector3(1.0f));
  // DropHealth begins its first step at 0.9, so another starting value would make the bar jump on
  // the first correct flick.
  air.fill->material().SetFloat(Common::FillProperty, s.airBarStart);
  hand._fillRenderer = air.fill;
  stage._handController = &hand;
  StageBased::ClosedUntilStart(stage, {air.parent});
  return stage;
}

Break_Stage& BuildBreak(engine::World& world, GameObject& root, GameObject& stages, const Scene& scene,
                        const SyringeSettings& s) {
  auto& stage = Child(world, stages, "BreakStage").AddComponent<Break_Stage>();
  Common::Tune(stage, s.breakStage);
  stage._input = scene.input;
  // The same hand that flicked also breaks the capsule, so its one animator needs the triggers of
  // both stages.
  stage._handAniamtor = scene.flickHand;
  stage._leftHandAnimator = scene.leftHand;
  const Common::FillBarObjects bar = Common::FillBar(world, root, Names::BreakBar, s.breakBarPosition, "BreakBarFill");
  bar.parent->transform().SetLocalScale(engine::Vector3(1.0f));
  stage._fillImage = bar.fill;
  GameObject& prompt = Child(world, root, Names::TapPrompt, s.tapPromptPosition);
  prompt.AddComponent<engine::SpriteRenderer>().sprite = "TapPrompt";
  stage._tapAnimator = &prompt.AddComponent<engine::Animator>(TriggerStates("TapPrompt", {{"Exit", "Exit"}}));
  // Stays hidden until the stage's prompt delay has passed; ShowPrompt switches this whole object.
  prompt.SetActive(false);
  StageBased::ClosedUntilStart(stage, {bar.parent});
  return stage;
}

// Takes no root because it adds nothing to see: it drives the syringe and the capsule already made
// as props.
Suck_Stage& BuildSuck(engine::World& world, GameObject& stages, const Scene& scene, const SyringeSettings& s) {
  auto& stage = Child(world, stages, "SuckStage").AddComponent<Suck_Stage>();
  Common::Tune(stage, s.suck);
  stage._input = scene.input;
  stage._syringeAnimator = scene.syringe;
  stage._capsuleAnimator = scene.capsule;
  return stage;
}

}  // namespace

GameObject& BuildSyringe(engine::World& world, const SyringeSettings& s) {
  const auto [manager, root, camera, gameplay, firstLevel] = StageBased::BuildStageScene<SceneTop>(world, Opening, s);
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(TriggerStates("SyringeCamera", {}));
  GameObject& touchArea = Common::TouchAreaObject(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  // With no level there is nothing to hold stages, so the scene ends here with its camera and
  // touch area but no props.
  if (!firstLevel) return root;
  Syringe_Level& level = *firstLevel;
  level._camAnimator = &cameraAnimator;

  const Scene scene{
      .input = &touchArea.AddComponent<Syringe_Input>(),
      .syringe =
          &Prop(world, root, Names::Syringe, {},
                TriggerStates("Syringe",
                              {{"Hit", "Hit"}, {"BreakStage", "BreakStage"}, {"Enter", "Enter"}, {"Rotate", "Rotate"}},
                              {"MotionTime"})),
      .flickHand = &Prop(world, root, Names::FlickHand, s.flickHandPosition,
                         TriggerStates("FlickHand", {{"Hit", "Hit"}, {"Break", "Break"}})),
      .leftHand = &Prop(world, root, Names::LeftHand, s.leftHandPosition,
                        TriggerStates("LeftHand", {{"Hit", "Hit"}, {"BreakStage", "BreakStage"}, {"Break", "Break"}})),
      .capsule = &Prop(world, root, Names::Capsule, s.capsulePosition,
                       TriggerStates("Capsule", {{"Suck", "Suck"}, {"Exit", "Exit"}}, {"MotionTime"})),
  };
  GameObject& stages = level.gameObject();
  // The order of the list matters: the flick's exit fires BreakStage on the syringe and left hand,
  // and the drawing fires Rotate just before the eject, which itself only waits.
  level._stages.push_back(&BuildFlick(world, root, stages, scene, s));
  level._stages.push_back(&BuildBreak(world, root, stages, scene, s));
  level._stages.push_back(&BuildSuck(world, stages, scene, s));
  auto& eject = Child(world, stages, "EjectStage").AddComponent<Eject_Stage>();
  Common::Tune(eject, s.eject);
  level._stages.push_back(&eject);
  return root;
}

// The settings are taken by value and moved on, so later changes to the caller's copy do not reach
// the template.
engine::Prefab SyringeTemplate(SyringeSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::Syringe, &BuildSyringe, std::move(settings));
}

}  // namespace MiniGames::Syringe
