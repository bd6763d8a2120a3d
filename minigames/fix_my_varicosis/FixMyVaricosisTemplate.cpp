/*
 * Builds the scene object by object and wires its components together. BuildFixMyVaricosis makes
 * the root, camera, touch area and controller, then adds the leg with its hairs and veins, both
 * shavers and the needle; the helpers return the component that the controller goes on to hold.
 * The shavers and the needle share BuildMovement and BuildVisual, and differ in their triggers,
 * colliders and animator parameters. References are filled in as the objects appear, so a
 * component has to be made before the line that points at it. Positions, sizes and clip lengths
 * come from the settings.
 */
#include "minigames/fix_my_varicosis/FixMyVaricosisTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/fix_my_varicosis/Controller.h"
#include "minigames/fix_my_varicosis/FixMyVaricosisMiniGameManager.h"
#include "minigames/fix_my_varicosis/Hair.h"
#include "minigames/fix_my_varicosis/NeedleController.h"
#include "minigames/fix_my_varicosis/ShaverController.h"
#include "minigames/fix_my_varicosis/ToolMovement.h"
#include "minigames/fix_my_varicosis/ToolVisual.h"
#include "minigames/fix_my_varicosis/Triggers.h"
#include "minigames/fix_my_varicosis/Vein.h"
#include "minigames/fix_my_varicosis/VeinTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/spline/SplineTube.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::FixMyVaricosis_Minigame {

using namespace FixMyVaricosisScripts;
namespace Names = FixMyVaricosisNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

// The type given here and the one passed to MiniGameTemplate below must name the same game.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::FixMyVaricosis, Names::Root, Names::Camera};

namespace {

// The tools' plane: a drag moves them along local x (the finger's y) and local z
// (the finger's x), so local x points up the screen, z to the right and y into the leg.
engine::Quaternion ToolAxes() {
  // glm::mat3 takes columns, so each vector is where one local axis ends up. They are orthonormal
  // and x cross y gives z, as quat_cast needs; swapping two columns would give a mirror image,
  // which no rotation can express. With these axes the needle's start (-2.5, 0, 1.5) lies 2.5
  // units below the tools' position and 1.5 to its right.
  return glm::quat_cast(glm::mat3(Vector3{0.0f, 1.0f, 0.0f}, Vector3{0.0f, 0.0f, 1.0f}, Vector3{1.0f, 0.0f, 0.0f}));
}

// The movement object in the tools' plane, its raw target, and the model (off, at scale zero).
template <typename Movement>
Movement& BuildMovement(engine::World& world, GameObject& parent, std::string_view modelName, Vector3 start,
                        const ToolMovementSettings& tuning, const FixMyVaricosisSettings& s) {
  // The offset and the rotation sit on this parent, so the code that moves the tool works purely
  // in local coordinates.
  GameObject& object = ChildAt(world, parent, std::string(modelName) + "Movement", s.toolsPosition);
  object.transform().SetLocalRotation(ToolAxes());
  auto& movement = object.AddComponent<Movement>();
  Common::Tune(movement, tuning);
  // The target and the model are siblings with the same start, so ToolMovement can copy a local
  // position from one to the other without converting it.
  movement._targetTransform = &Child(world, object, std::string(modelName) + "Target", start).transform();
  GameObject& model = Child(world, object, modelName, start);
  model.AddComponent<engine::MeshRenderer>().mesh = std::string(modelName);
  model.transform().SetLocalScale(engine::kZero);
  model.SetActive(false);
  movement._modelTransform = &model.transform();
  return movement;
}

// The parent animator's two states and the child animator under the model.
template <typename Visual>
Visual& BuildVisual(engine::World& world, GameObject& model, std::string_view childName,
                    const std::vector<std::string>& childTriggers, const std::vector<std::string>& childFloats,
                    const FixMyVaricosisSettings& s) {
  auto& visual = model.AddComponent<Visual>();
  visual._parentAnimator =
      &model.AddComponent<engine::Animator>(Common::TriggerController(model.name(), {"On", "Off"}, s.toolClipLength));
  GameObject& child = Child(world, model, childName);
  child.AddComponent<engine::MeshRenderer>().mesh = std::string(childName);
  // A trigger or float has to be declared here under the name the tool sets later: "On" for
  // ShaverController::Anim_Shave, the fullness parameter for NeedleController::GetLiquid. The
  // child uses the shave clip length, while the parent's On and Off use the tool clip length.
  visual._childAnimator = &child.AddComponent<engine::Animator>(
      Common::TriggerController(std::string(childName), childTriggers, s.shaveClipLength, childFloats));
  return visual;
}

// Called once per look. Both looks get the same tuning, start and blade size, so a change in the
// settings reaches both; only the object and model names differ.
ShaverController& BuildShaver(engine::World& world, GameObject& root, std::string_view name, std::string_view modelName,
                              const FixMyVaricosisSettings& s) {
  GameObject& object = Child(world, root, name);
  auto& shaver = object.AddComponent<ShaverController>();
  Common::Tune(shaver, s.shaver);
  auto& movement = BuildMovement<ShaverMovement>(world, object, modelName, s.shaverStart, s.shaverMovement, s);
  GameObject& model = movement._modelTransform->gameObject();
  shaver._shaverMovement = &movement;
  // The joined name is a temporary that lives until this statement ends, which is enough because
  // BuildVisual copies it into strings of its own.
  shaver._shaverVisual = &BuildVisual<ShaverVisual>(world, model, std::string(modelName) + "Head", {"On"}, {}, s);
  GameObject& blade = Child(world, model, Names::ShaverBlade);
  // The size is in the tool's turned axes: x is height, y depth, z width. At unit scale a blade
  // 0.5 wide centred on the leg reaches 0.25 to each side, short of the hair boxes, which begin at
  // 0.35 (0.45 less half of 0.2), so the player has to steer over a column to cut it.
  Common::KinematicTrigger<engine::BoxCollider>(blade).size = s.bladeSize;
  shaver._shaverTrigger = &blade.AddComponent<Triggers::ShaverTrigger>();
  // Starts off so that touching a hair cuts nothing until an upward drag calls SetCutting(true).
  blade.SetActive(false);
  return shaver;
}

// Same frame as a shaver, but the tip's collider stays on from the start; which vein it can meet
// is decided by the vein triggers, which start off.
NeedleController& BuildNeedle(engine::World& world, GameObject& root, const FixMyVaricosisSettings& s) {
  GameObject& object = Child(world, root, "Needle");
  auto& needle = object.AddComponent<NeedleController>();
  Common::Tune(needle, s.needle);
  auto& movement = BuildMovement<NeedleMovement>(world, object, Names::NeedleModel, s.needleStart, s.needleMovement, s);
  GameObject& model = movement._modelTransform->gameObject();
  needle._needleMovement = &movement;
  needle._needleVisual = &BuildVisual<NeedleVisual>(world, model, "NeedleLiquid", {},
                                                    {std::string(NeedleController::FullnessParameter)}, s);
  GameObject& tip = Child(world, model, Names::NeedleTip);
  // The tip moves at z -0.4 while the punctures lie at z -0.05. The puncture box is 1.0 deep and
  // so spans -0.55 to 0.45, which lets the two overlap; a much thinner box would never meet the
  // tip.
  Common::KinematicTrigger<engine::SphereCollider>(tip).radius = s.needleTipRadius;
  tip.AddComponent<Triggers::NeedleTrigger>()._needleController = &needle;
  return needle;
}

// The hair and its trigger point at each other: the trigger finds the hair to cut, and the hair
// switches the trigger off once cut. The trigger is a child object, so switching it off leaves the
// hair's mesh and animator running.
Hair& BuildHair(engine::World& world, GameObject& hairs, std::size_t index, const FixMyVaricosisSettings& s) {
  GameObject& object = ChildAt(world, hairs, "Hair" + std::to_string(index), s.hairPositions[index]);
  object.AddComponent<engine::MeshRenderer>().mesh = "LegHair";
  auto& hair = object.AddComponent<Hair>();
  hair._hairShaveAnimator = &object.AddComponent<engine::Animator>(
      Common::TriggerController("Hair", {std::string(Hair::ShaveTrigger)}, s.shaveClipLength));
  GameObject& triggerObject = Child(world, object, Names::HairTrigger);
  Common::BoxTrigger(triggerObject, s.hairSize);
  auto& trigger = triggerObject.AddComponent<Triggers::HairTrigger>();
  trigger._hair = &hair;
  hair._hairTrigger = &trigger;
  return hair;
}

// The path feeds the tube mesh and also gives the spot for the highlight and the trigger, so
// moving a vein's points moves all of them together.
Vein& BuildVein(engine::World& world, GameObject& veins, std::size_t index, const FixMyVaricosisSettings& s) {
  GameObject& object = Child(world, veins, "Vein" + std::to_string(index));
  auto& path = object.AddComponent<engine::spline::SplinePath>();
  path.points = s.veins[index].points;
  auto& tube = object.AddComponent<engine::spline::SplineTube>();
  tube.spline = &path;
  tube.radius = s.veinRadius;
  auto& vein = object.AddComponent<Vein>();
  Common::Tune(vein, s.vein);
  vein._tubeGenerator = &tube;

  // The path's points are world positions, yet this result is used below as a local one. That
  // works because the leg, the veins' parent and the vein are all created without an offset;
  // moving one of them would need a conversion here.
  const Vector3 puncture = path.EvaluatePosition(s.puncturePercent);
  GameObject& highlight = ChildAt(world, object, Names::VeinHighlight, puncture);
  highlight.transform().SetLocalScale(s.highlightScale);
  auto& fill = highlight.AddComponent<engine::MeshRenderer>();
  fill.mesh = "VeinHighlight";
  fill.material().SetFloat(Common::FillProperty, 1.0f);
  // The highlight and the trigger both start off, unlike the hairs' triggers, because veins are
  // taken one at a time and not in whatever order the needle touches them.
  highlight.SetActive(false);
  vein._fillRenderer = &fill;

  GameObject& triggerObject = ChildAt(world, object, "VeinTrigger", puncture);
  Common::BoxTrigger(triggerObject, s.punctureSize);
  auto& trigger = triggerObject.AddComponent<Triggers::VeinTrigger>();
  trigger._vein = &vein;
  triggerObject.SetActive(false);
  vein._veinTrigger = &trigger;
  return vein;
}

}  // namespace

// The controller is made before the hairs, veins and tools so that each can be stored in it as
// soon as it is built.
GameObject& BuildFixMyVaricosis(engine::World& world, const FixMyVaricosisSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<FixMyVaricosisMiniGameManager>(world, Opening, s);
  // The camera and the patient answer to the same finish trigger. Their clip length and the
  // controller's _finishSeconds are separate settings, both 1.5 s by default; change them together
  // or the wait no longer matches the animation.
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(
      Common::TriggerController("Camera", {std::string(Controller::FinishTrigger)}, s.finishClipLength));
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  auto& canvas = Common::GameCanvas(world, root, "FixMyVaricosisCanvas");

  auto& controller = Child(world, root, "Controller").AddComponent<Controller>();
  Common::Tune(controller, s.controller);
  manager._controller = &controller;
  controller._gameCamera = &camera;
  controller._gameCanvas = &canvas;
  controller._genericInputHandler = &input;
  controller._cameraAnimator = &cameraAnimator;

  GameObject& leg = Child(world, root, Names::Leg);
  leg.AddComponent<engine::MeshRenderer>().mesh = "PatientLeg";
  controller._characterAnimator = &leg.AddComponent<engine::Animator>(
      Common::TriggerController("Patient", {std::string(Controller::FinishTrigger)}, s.finishClipLength));

  GameObject& hairs = Child(world, leg, Names::Hairs);
  for (std::size_t i = 0; i < s.hairPositions.size(); ++i)
    controller._hairList.emplace_back(&BuildHair(world, hairs, i, s));
  GameObject& veins = Child(world, leg, Names::Veins);
  // The order in the settings becomes the order of draining, so reordering the veins there changes
  // the play.
  for (std::size_t i = 0; i < s.veins.size(); ++i) controller._veinList.emplace_back(&BuildVein(world, veins, i, s));

  controller._standardShaverController = &BuildShaver(world, root, "StandardShaver", Names::StandardShaverModel, s);
  controller._rewardedShaverController = &BuildShaver(world, root, "RewardedShaver", Names::RewardedShaverModel, s);
  // Item 1 is the rewarded shaver: the offers and the wheel show it.
  manager._hasRewardedObjects = true;
  manager.RewardedObjectsShowIs3D = true;
  // Reads the reference stored just above, so the rewarded shaver must be built first.
  manager.RewardedSceneObjectsHideable.Object = {&controller._rewardedShaverController->gameObject()};
  controller._needleController = &BuildNeedle(world, root, s);
  return root;
}

// The settings are taken by value and moved into the template, so later changes to the caller's
// copy have no effect on it.
engine::Prefab FixMyVaricosisTemplate(FixMyVaricosisSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::FixMyVaricosis, &BuildFixMyVaricosis, std::move(settings));
}

}  // namespace MiniGames::FixMyVaricosis_Minigame
