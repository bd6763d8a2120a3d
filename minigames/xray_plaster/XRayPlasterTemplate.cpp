/*
 * Builds the whole scene in code and connects its scripts. BuildXRayPlaster makes the camera,
 * touch areas and fracture spot itself and leaves the patients, device and bandage to three
 * helpers, whose returned pointers it stores in one Controller. That Controller is then given to
 * the manager. Objects for later steps, such as the bandage's touch area, the roll and the
 * finished plasters, are built inactive and turned on by the controllers. Trigger names come from
 * the scripts that set them, so animators and scripts share the same constants.
 */
#include "minigames/xray_plaster/XRayPlasterTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/xray_plaster/BandageStopPoints.h"
#include "minigames/xray_plaster/CameraController.h"
#include "minigames/xray_plaster/Controller.h"
#include "minigames/xray_plaster/PlasterController.h"
#include "minigames/xray_plaster/XRayController.h"
#include "minigames/xray_plaster/XRayDeviceTrigger.h"
#include "minigames/xray_plaster/XRayPlasterMiniGameManager.h"
#include "minigames/xray_plaster/XRayVisual.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineTube.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::XRayPlaster_Minigame {

using namespace XRayPlasterScripts;
namespace Names = XRayPlasterNames;
using Common::BlendShaped;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::XRayPlaster, Names::Root, Names::Camera};

namespace {

// Keeps one patient's animator and finished plaster together with its character, so that the
// Controller gets matching sets.
struct Patient {
  GameObject* character;
  engine::Animator* animator;
  engine::Transform* finishedPlaster;
};

// Both patients come from here and differ only in name and mesh, which lets the Controller treat
// them alike once Init has chosen one.
Patient BuildPatient(engine::World& world, GameObject& root, std::string_view name, std::string mesh,
                     const XRayPlasterSettings& s) {
  GameObject& character = ChildAt(world, root, name, s.patientPosition);
  character.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
  auto& animator = character.AddComponent<engine::Animator>(Common::TriggerController(
      std::string(name), {std::string(Controller::WalkTrigger), std::string(Controller::FinishTrigger)}, s.clipLength));
  // As a child of the character, the finished plaster is shown only with its own patient.
  GameObject& finished = Child(world, character, Names::FinishedPlaster, s.finishedPlasterOffset);
  finished.AddComponent<engine::MeshRenderer>().mesh = "FinishedPlaster";
  finished.SetActive(false);  // shown at the end
  return {&character, &animator, &finished.transform()};
}

struct Device {
  XRayController* controller;
  XRayVisual* visual;
  Triggers::XRayDeviceTrigger* trigger;
};

Device BuildDevice(engine::World& world, GameObject& root, const XRayPlasterSettings& s) {
  GameObject& rig = Child(world, root, "XRayRig");
  GameObject& model = Child(world, rig, Names::Device, s.deviceStart);
  model.AddComponent<engine::MeshRenderer>().mesh = "XRayDevice";
  // The trigger sits on the visible model and not on the dragged target, so the scan counts where
  // the player sees the device, even while it still lags behind the finger.
  Common::KinematicTrigger<engine::BoxCollider>(model).size = s.deviceTriggerSize;
  auto& trigger = model.AddComponent<Triggers::XRayDeviceTrigger>();
  // The target is a sibling of the model with the same start. XRayController compares their local
  // positions, which needs a shared parent, and a target placed under the model would be carried
  // along by it.
  GameObject& target = Child(world, rig, Names::DeviceTarget, s.deviceStart);
  auto& controller = rig.AddComponent<XRayController>();
  Common::Tune(controller, s.device);
  controller._modelTransform = &model.transform();
  controller._targetTransform = &target.transform();

  // The bar and the detect tick hang on the model, so they travel with the device.
  GameObject& bar = Child(world, model, Names::Bar, s.barOffset);
  auto& barShape = BlendShaped(bar, "XRayProgressBar");
  barShape.SetBlendShapeWeight(0, 100.0f);  // empty
  GameObject& detect = Child(world, model, Names::TargetDetect);
  detect.AddComponent<engine::MeshRenderer>().mesh = "TargetDetectTick";
  auto& visual = model.AddComponent<XRayVisual>();
  Common::Tune(visual, s.visual);
  visual._barBlendShape = &barShape;
  visual._targetDetectAnimator = &detect.AddComponent<engine::Animator>(
      Common::TriggerController("TargetDetect", {std::string(XRayVisual::TickTrigger)}, s.clipLength));
  return {&controller, &visual, &trigger};
}

// The input passed in has to be the bandage's own touch area, since Control_Enabled activates that
// object and listens for taps on it.
PlasterController& BuildBandage(engine::World& world, GameObject& root, GenericInputHandler& input,
                                const XRayPlasterSettings& s) {
  GameObject& section = Child(world, root, Names::Bandage);
  auto& plaster = section.AddComponent<PlasterController>();
  Common::Tune(plaster, s.plaster);
  plaster._inputHandler = &input;

  auto& path = Child(world, section, Names::BandagePath).AddComponent<engine::spline::SplinePath>();
  path.points = s.bandagePath;
  auto& tube = Child(world, section, Names::LaidBandage).AddComponent<engine::spline::SplineTube>();
  // The tube and the follower use the same path, which is what lets PlasterController take the
  // follower's percent as the end of the laid bandage.
  tube.spline = &path;
  tube.radius = s.bandageRadius;
  // Nothing is laid yet; the range grows from here with each Control_Update.
  tube.SetClipRange(0.0, 0.0);
  plaster._tubeGenerator = &tube;

  GameObject& roll = Child(world, section, Names::Roll);
  plaster._rollRenderer = &BlendShaped(roll, "BandageRoll");
  auto& follower = roll.AddComponent<engine::spline::SplineFollower>();
  follower.spline = &path;
  // A start speed above zero lets the roll move without a tap, and OnTap ignores taps until the
  // first stop. A start speed of zero would make it wait at the beginning with the prompt still
  // hidden.
  follower.followSpeed = s.followerStartSpeed;
  plaster._follower = &follower;
  follower.onEndReached.Add(&plaster, &PlasterController::OnFollowerReachedFinish);
  auto& stops = roll.AddComponent<BandageStopPoints>();
  stops._follower = &follower;
  // The points are tested in list order, so they must rise. With 0.25, 0.5 and 0.75 the roll stops
  // three times and needs a tap after each stop.
  stops._percents = s.stopPoints;
  // The stop call is stored in another component, so it holds a weak reference and does nothing
  // once the plaster controller is gone.
  engine::Weak<PlasterController> weak(&plaster);
  stops._onStop = [weak] {
    if (PlasterController* p = weak.Get()) p->SetFollowerSpeedZero();
  };
  roll.SetActive(false);  // until the section starts

  // Placed under the roll so that the prompt appears wherever the roll has stopped.
  GameObject& prompt = Child(world, roll, Names::TapPrompt);
  prompt.AddComponent<engine::MeshRenderer>().mesh = "TapPrompt";
  prompt.SetActive(false);
  plaster._followerIndicatorObject = &prompt;
  return plaster;
}

}  // namespace

GameObject& BuildXRayPlaster(engine::World& world, const XRayPlasterSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<XRayPlasterMiniGameManager>(world, Opening, s);
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController(
      "Camera", {std::string(CameraController::BandageStartTrigger), std::string(CameraController::FinishTrigger)},
      s.clipLength));
  auto& cameraController = camera.gameObject().AddComponent<CameraController>();
  cameraController._cameraAnimator = &cameraAnimator;
  // The two areas share the same settings, so only one is meant to be active at a time. The scan's
  // area serves drags until the scan ends, then the bandage's area serves taps.
  auto& xRayInput = Common::TouchArea(world, camera.gameObject(), Names::XRayTouchArea, s.touchArea);
  auto& bandageInput = Common::TouchArea(world, camera.gameObject(), Names::BandageTouchArea, s.touchArea);
  bandageInput.gameObject().SetActive(false);  // until the bandage section
  engine::Canvas& canvas = Common::GameCanvas(world, root, "XRayPlasterCanvas");

  const Patient standard = BuildPatient(world, root, Names::StandardCharacter, "StandardPatient", s);
  const Patient rewarded = BuildPatient(world, root, Names::RewardedCharacter, "RewardedPatient", s);
  // The standard patient is the one shown until Controller::Init applies the player's selection.
  rewarded.character->SetActive(false);

  GameObject& spot = ChildAt(world, root, Names::TargetSpot, s.targetSpotPosition);
  spot.AddComponent<engine::MeshRenderer>().mesh = "FractureSpot";
  // The spot is 3 units deep around z 0, so it reaches to z -1.5 and the device, which hovers at z
  // -1, can overlap it. Drags leave the device's z alone, so a shallower spot or a device further
  // forward could make the scan impossible to fill.
  spot.AddComponent<engine::BoxCollider>().size = s.targetSpotSize;
  // XRayDeviceTrigger counts a collider only if it finds this marker; without it the bar would
  // never move.
  auto& target = spot.AddComponent<Triggers::XRayTargetTrigger>();

  const Device device = BuildDevice(world, root, s);
  PlasterController& plaster = BuildBandage(world, root, bandageInput, s);

  // Each level adds just a named child, as the Controller plays the same scene for every level
  // index.
  for (const XRayPlasterLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  auto& controller = Child(world, root, "XRayPlasterController").AddComponent<Controller>();
  Common::Tune(controller, s.flow);
  controller._gameCamera = &camera;
  controller._gameCanvas = &canvas;
  // The Controller gets the scan's touch area only; the bandage's area went to the plaster
  // controller, so each section switches its own input.
  controller._genericInputHandler = &xRayInput;
  controller._xRayController = device.controller;
  controller._xRayVisual = device.visual;
  controller._xRayDeviceTrigger = device.trigger;
  controller._xRayTargetTrigger = &target;
  controller._plasterController = &plaster;
  controller._cameraController = &cameraController;
  controller._standardCharacter = standard.character;
  controller._standardAnimator = standard.animator;
  controller._standardPlasterParentOnEnd = standard.finishedPlaster;
  controller._rewardedCharacter = rewarded.character;
  // Item 1 is the rewarded patient: the offers and the wheel show it.
  manager._hasRewardedObjects = true;
  manager.RewardedObjectsShowIs3D = true;
  // This is the same object that Controller::Init shows or hides, so the manager and the
  // Controller both act on its active state.
  manager.RewardedSceneObjectsHideable.Object = {rewarded.character};
  controller._rewardedAnimator = rewarded.animator;
  controller._rewardedPlasterParentOnEnd = rewarded.finishedPlaster;
  manager._controller = &controller;
  return root;
}

// The settings are taken by value and moved on, so later changes to the caller's copy do not reach
// the template.
engine::Prefab XRayPlasterTemplate(XRayPlasterSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::XRayPlaster, &BuildXRayPlaster, std::move(settings));
}

}  // namespace MiniGames::XRayPlaster_Minigame
