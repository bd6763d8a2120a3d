/*
 * Builds the whole mini-game scene in code and wires its components to each other. BuildBugTherapy
 * makes the root, camera and touch area first, because the tool builders need the input handler,
 * then the tools, the shared wound trigger, the doctor, the interface and the levels. The gameplay
 * manager comes last, since it refers to most of the others. Much is built inactive or disabled
 * and waits for the level manager, the gameplay manager or an animation event to switch it on.
 * Sizes, positions and clip lengths come mostly from the settings, so tuning seldom touches this
 * code.
 */
#include "minigames/bug_therapy/BugTherapyTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/FeedbackType.h"
#include "core/config/MiniGameTypes.h"
#include "core/followers/CameraFollower.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/bug_therapy/AHAPVibrator.h"
#include "minigames/bug_therapy/BugBehaviour.h"
#include "minigames/bug_therapy/BugSprayController.h"
#include "minigames/bug_therapy/BugTherapyGameplayManager.h"
#include "minigames/bug_therapy/BugTherapyLevelManager.h"
#include "minigames/bug_therapy/BugTherapyMinigameManager.h"
#include "minigames/bug_therapy/BugTherapyUIManager.h"
#include "minigames/bug_therapy/CurveBehaviour.h"
#include "minigames/bug_therapy/DoctorBehaviour.h"
#include "minigames/bug_therapy/Patient.h"
#include "minigames/bug_therapy/PickerController.h"
#include "minigames/bug_therapy/PlasterController.h"
#include "minigames/bug_therapy/RemovableTape.h"
#include "minigames/bug_therapy/WoundBehaviour.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace MiniGames::BugTherapy_Minigame {

using namespace BugTherapyScripts;
namespace Names = BugTherapyNames;
using Common::Child;
using Common::ChildAt;
using Common::Clip;
using Common::LoopState;
using Common::OnceState;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::BugTherapy, Names::Root, Names::Camera};

namespace {

// ---- animator controllers ----

std::shared_ptr<engine::AnimatorController> PatientController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Patient");
  // The event sits on the entry clip at normalised time 1.0 by default, the very end of its 1.2
  // seconds. Its name comes from Patient, so that the clip and the component that listens for it
  // cannot drift apart.
  controller
      ->AddClip(Clip("PatientEnter", s.patientEnterLength)
                    .AddEvent(s.patientEnterEventAt, std::string(Patient::EnterAnimationCompleteEvent)))
      .AddClip(Clip("PatientIdle", s.patientIdleLength));
  controller->AddState(OnceState("Enter", "PatientEnter")).AddState(LoopState("Idle", "PatientIdle"));
  // No condition is listed: the move to Idle depends on the entry clip's progress, not on a
  // trigger.
  controller->SetDefaultState("Enter").AddTransition({"Enter", "Idle", {}, 1.0f});
  return controller;
}

std::shared_ptr<engine::AnimatorController> DoctorController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Doctor");
  controller->AddTrigger(DoctorBehaviour::ClapTrigger);
  controller->AddClip(Clip("DoctorIdle", s.doctorIdleLength)).AddClip(Clip("DoctorClap", s.doctorClapLength));
  controller->AddState(LoopState("Idle", "DoctorIdle")).AddState(OnceState("Clap", "DoctorClap"));
  controller->SetDefaultState("Idle");
  // The source state is left blank, so the clap is not tied to Idle as its starting point. The
  // next transition has no trigger and brings the doctor back once the clap has run.
  controller->AddTransition({"", "Clap", {engine::AnimatorCondition::Trigger(DoctorBehaviour::ClapTrigger)}});
  controller->AddTransition({"Clap", "Idle", {}, 1.0f});
  return controller;
}

std::shared_ptr<engine::AnimatorController> StageIconController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("StageIcon");
  // The single state has no trigger or transition. What holds the clip back is the icon's
  // animator, which BuildBugTherapy leaves disabled.
  controller->AddClip(Clip("StageIconPass", s.stageIconPassLength)).AddState(OnceState("Pass", "StageIconPass"));
  return controller;
}

// The clip is scrubbed by "MotionTime", not played.
std::shared_ptr<engine::AnimatorController> TapeController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Tape");
  // Starts at 0, the beginning of the peel, so a fresh tape lies flat until the parameter is
  // raised.
  controller->AddFloat(RemovableTape::MotionTimeParameter, 0.0f);
  controller->AddClip(Clip("TapePeel", s.tapePeelLength)).AddState(Common::ScrubbedState("Peel", "TapePeel"));
  return controller;
}

// ---- pieces ----

// A tool's root (inactive, off screen), its raw drag target and the object shown moving.
template <typename Tool>
Tool& BuildTool(engine::World& world, GameObject& parent, std::string_view name, std::string_view movingName,
                const BugTherapyToolSettings& s, GenericInputHandler& input) {
  GameObject& root = ChildAt(world, parent, name, s.start);
  // The gameplay manager switches the root on: the first tool 2.5 seconds after its Start, a later
  // one as soon as the job before it is done.
  root.SetActive(false);
  // The target and the moving object are siblings under the root. Were one the child of the other,
  // moving the parent would drag the child along, and the shown object could not trail behind the
  // raw drag position.
  GameObject& target = Child(world, root, std::string(name) + "Target");
  GameObject& moving = Child(world, root, movingName);
  auto& tool = root.AddComponent<Tool>();
  tool.CameraPosition = s.cameraPosition;
  Common::Tune(tool, s.drag);
  tool._inputManager = &input;
  tool._movingObject = &moving;
  tool._targetPosWithoutLerp = &target.transform();
  return tool;
}

BugSprayController& BuildSpray(engine::World& world, GameObject& parent, GenericInputHandler& input,
                               const BugTherapySettings& s) {
  auto& spray = BuildTool<BugSprayController>(world, parent, Names::Spray, Names::SprayCan, s.spray, input);
  // BuildTool has just set _movingObject, so it can be dereferenced without a check.
  GameObject& can = *spray._movingObject.Get();
  can.AddComponent<engine::MeshRenderer>().mesh = "SprayCan";
  GameObject& model = Child(world, can, "Model");
  // Only the model is scaled. The collider and the particles hang on the unscaled can, so their
  // sizes and offsets stay in plain units, while the top's rest height is measured inside the
  // scaled model.
  model.transform().SetLocalScale(Vector3(s.toolModelScale));
  GameObject& top = Child(world, model, "Top", {0.0f, BugSprayController::SprayBehaviour::TopRestY, 0.0f});
  top.AddComponent<engine::MeshRenderer>().mesh = "SprayCanTop";
  auto& particle =
      Child(world, can, "SprayParticle", s.sprayParticleLocalPosition).AddComponent<engine::ParticleSystem>();
  // Nothing sprays until the system is started; it then loops until stopped. At 60 particles a
  // second living 0.4 seconds each, about 24 are in the air at once.
  particle.main.playOnAwake = false;
  particle.main.loop = true;
  particle.main.startLifetime = engine::MinMaxCurve(s.sprayParticleLifetime);
  particle.emission.rateOverTime = engine::MinMaxCurve(s.sprayParticleRate);

  // The tag constant belongs to BugBehaviour, so the can and the bug share one spelling; the
  // tweezers' tip and the plaster take theirs from the same place.
  can.SetTag(BugBehaviour::SprayTag);
  auto& collider = Common::KinematicTrigger<engine::BoxCollider>(can);
  collider.size = s.sprayColliderSize;
  collider.center = s.sprayColliderCenter;
  // Only a pressed can sprays.
  collider.SetEnabled(false);

  spray._sprayBehaviour._sprayParticle = &particle;
  spray._sprayBehaviour._top = &top;
  spray._sprayBehaviour._collider = &collider;
  return spray;
}

PickerController& BuildPicker(engine::World& world, GameObject& parent, GenericInputHandler& input,
                              const BugTherapySettings& s) {
  auto& picker = BuildTool<PickerController>(world, parent, Names::Picker, Names::Tweezers, s.picker, input);
  GameObject& root = picker.gameObject();
  // The vibrator sits on the tool's root, beside the controller, and not on the tweezers that are
  // dragged.
  auto& vibrator = root.AddComponent<AHAPVibrator>();
  Common::Tune(vibrator, s.wobble);
  picker._ahapVibrator = &vibrator;

  GameObject& tweezers = *picker._movingObject.Get();
  GameObject& top = Child(world, tweezers, "Top");
  GameObject& down = Child(world, tweezers, "Down");
  // Both arms share a mesh and the same starting angles, but are handed over separately so that
  // each can be moved by itself.
  for (GameObject* arm : {&top, &down}) {
    arm->transform().SetLocalEulerAngles(s.tweezersArmAngles);
    arm->AddComponent<engine::MeshRenderer>().mesh = "TweezersArm";
  }
  picker._pickerBehaviour._top = &top;
  picker._pickerBehaviour._down = &down;

  // The tip is a point of its own in front of the tweezers, and it carries the tag and the
  // trigger. With the default settings the tool stands at z 0.6 and the tip reaches 0.1 further,
  // to z 0.7, which is the bug's depth.
  GameObject& tip = Child(world, tweezers, Names::PickerTip, {0.0f, 0.0f, s.pickerTipReach});
  tip.SetTag(BugBehaviour::PickerTag);
  Common::KinematicTrigger<engine::SphereCollider>(tip).radius = s.pickerTipRadius;

  // The bowl hangs from the game's root, not the picker's, so switching or moving the tool leaves
  // it alone. It waits inactive at x 2.0, on the side opposite to the tools, and the picker keeps
  // the reference to it.
  GameObject& bowl = ChildAt(world, parent, Names::Bowl, s.bowlStart);
  bowl.AddComponent<engine::MeshRenderer>().mesh = "Bowl";
  bowl.SetActive(false);
  picker._bowl = &bowl;
  return picker;
}

PlasterController& BuildPlaster(engine::World& world, GameObject& parent, GenericInputHandler& input,
                                const BugTherapySettings& s) {
  auto& plaster = BuildTool<PlasterController>(world, parent, Names::Plaster, Names::PlasterBody, s.plaster, input);
  GameObject& body = *plaster._movingObject.Get();
  body.SetTag(BugBehaviour::PlasterTag);
  // As with the spray can, the collider stays on the unscaled body, and only the model below it is
  // shrunk.
  Common::KinematicTrigger<engine::BoxCollider>(body).size = s.plasterColliderSize;
  GameObject& model = Child(world, body, "Model");
  model.transform().SetLocalScale(Vector3(s.toolModelScale));
  auto& band = Child(world, model, "PlasterBand").AddComponent<engine::SkinnedMeshRenderer>();
  band.sharedMesh = "PlasterBand";
  band.SetBlendShapeNames({"Wrap"});
  plaster._plasterBand = &band;

  // The tapes are children of the tool's root and not of the body, so dragging the plaster's body
  // does not carry them along.
  GameObject& tapes = Child(world, plaster.gameObject(), Names::Tapes);
  auto& tape = tapes.AddComponent<RemovableTape>();
  Common::Tune(tape, s.tape);
  // The tape listens to the same input handler as the plaster's own drag, so both get their
  // touches from the one touch area.
  tape._genericInputHandler = &input;
  // One controller object is handed to both animators; the left and right tapes differ only in
  // position.
  auto controller = TapeController(s);
  tape._leftTapeAnimator =
      &Child(world, tapes, "LeftTape", s.leftTapeLocalPosition).AddComponent<engine::Animator>(controller);
  tape._rightTapeAnimator =
      &Child(world, tapes, "RightTape", s.rightTapeLocalPosition).AddComponent<engine::Animator>(controller);
  plaster._removableTape = &tape;
  return plaster;
}

// One level's patient: the patient (entry animation), the bug over the wound, the wound.
BugTherapyLevelManager::LevelData BuildLevel(engine::World& world, GameObject& parent,
                                             const BugTherapyLevelSettings& level, const BugTherapySettings& s,
                                             const std::shared_ptr<engine::AnimatorController>& patientController) {
  GameObject& levelObject = Child(world, parent, Common::VariantObjectName(level.id));
  levelObject.SetActive(false);

  GameObject& patientObject = Child(world, levelObject, "Patient", s.patientLocalPosition);
  patientObject.AddComponent<engine::MeshRenderer>().mesh = level.patientMesh;
  patientObject.AddComponent<engine::Animator>(patientController);
  auto& patient = patientObject.AddComponent<Patient>();

  GameObject& bug = ChildAt(world, levelObject, Names::Bug, s.bugPosition);
  // The mesh, the collider object and the progress bar are all children of the bug, so they take
  // on its scale too.
  bug.transform().SetLocalScale(Vector3(level.bugScale));
  // The bug has a switch of its own: when the level object goes active, it still stays hidden.
  // Patient gets the reference so that it can appear with the entry clip's event.
  bug.SetActive(false);
  patient._bug = &bug;
  auto& bugRenderer = Child(world, bug, Names::BugMesh).AddComponent<engine::SkinnedMeshRenderer>();
  bugRenderer.sharedMesh = "Bug";
  bugRenderer.material().SetColor(level.bugTint);

  GameObject& bugColliderObject = Child(world, bug, Names::BugCollider);
  auto& bugCollider = bugColliderObject.AddComponent<engine::SphereCollider>();
  bugCollider.isTrigger = true;
  bugCollider.radius = s.bugColliderRadius;
  // The behaviour shares an object with the trigger collider, and reaches the bug's root and
  // renderer through the references set below.
  auto& bugBehaviour = bugColliderObject.AddComponent<BugBehaviour>();
  bugBehaviour._bug = &bug;
  bugBehaviour._bugRenderer = &bugRenderer;
  bugBehaviour._progressBar.Wire(Common::FillBar(world, bug, "BugBar", s.bugBarLocalPosition));

  GameObject& woundObject = ChildAt(world, levelObject, Names::Wound, s.woundPosition);
  auto& wound = woundObject.AddComponent<engine::SkinnedMeshRenderer>();
  wound.sharedMesh = "Wound";
  wound.SetBlendShapeNames({"Open"});
  // Shape 0 is "Open", the one name registered just above; adding a shape in front of it would
  // shift this index.
  wound.SetBlendShapeWeight(0, WoundBehaviour::OpenWeight);

  // The order must follow the fields of LevelData: object, bug, wound. Only the wound's mesh
  // belongs to the level; its trigger is built once in BuildBugTherapy.
  return {&levelObject, &bugBehaviour, &wound};
}

}  // namespace

GameObject& BuildBugTherapy(engine::World& world, const BugTherapySettings& s) {
  // The three names stand for objects that live in the world, which is why manager can be changed
  // below although the binding is const.
  const auto [manager, root, camera] = Common::MiniGameRoot<BugTherapyMinigameManager>(world, Opening, s);
  manager._gainScoreFeedbackTypes = {MiniGameSystem::GameData::FeedbackType::TextFeedback};

  // The touch area under the camera takes every touch of the game.
  GameObject& cameraObject = camera.gameObject();
  // The area's layer and the camera's event mask both come from BugTherapyTouchLayer: layer 8
  // gives the mask 1 << 8 = 256. If only one of them changed, the camera's touch casts would miss
  // the area.
  auto& input = Common::TouchArea(world, cameraObject, Names::TouchArea, s.touchArea);

  // Tools.
  auto& spray = BuildSpray(world, root, input, s);
  auto& picker = BuildPicker(world, root, input, s);
  auto& plaster = BuildPlaster(world, root, input, s);

  // The follower has to sit on the camera's own object, because the gameplay manager also uses
  // follower->gameObject() as the thing to move between stages.
  auto& follower = cameraObject.AddComponent<CameraFollower>();
  // The target is the can that is dragged, not the tool's root, which is only its parent.
  follower.TargetToFollow = &spray._movingObject->transform();
  follower.FollowOffset = s.followOffset;
  follower.FollowSpeed = s.followSpeed;
  follower.FollowMethod = FollowType::Lerp;
  // The gameplay manager enables it 3.4 seconds after its Start, if the first tool is still in
  // use.
  follower.SetEnabled(false);

  // The wound's trigger, shared by the levels.
  GameObject& woundArea = ChildAt(world, root, Names::WoundArea, s.woundPosition);
  // The area stands at the same position as each level's wound mesh, so one trigger fits them all.
  // Its 0.5 depth around z 0.72 spans 0.47 to 0.97, which takes in the plaster's default depth of
  // 0.55.
  Common::BoxTrigger(woundArea, s.woundAreaSize);
  auto& wound = woundArea.AddComponent<WoundBehaviour>();
  wound._progressBar.Wire(Common::FillBar(world, woundArea, "WoundBar", s.woundBarLocalPosition));

  // Doctor.
  GameObject& doctorObject = Child(world, root, Names::Doctor, s.doctorLocalPosition);
  doctorObject.AddComponent<engine::MeshRenderer>().mesh = "Doctor";
  auto& doctor = doctorObject.AddComponent<DoctorBehaviour>();
  doctor._animator = &doctorObject.AddComponent<engine::Animator>(DoctorController(s));

  // Heartbeat line on the monitor.
  GameObject& monitor = Child(world, root, "HeartMonitor", s.heartMonitorPosition);
  auto& trail = monitor.AddComponent<engine::TrailRenderer>();
  trail.time = s.heartTrailSeconds;
  // No line is drawn until emission is switched on; the curve component gets the trail below.
  trail.emitting = false;
  auto& curve = monitor.AddComponent<BugTherapyScenes::CurveBehaviour>();
  Common::Tune(curve, s.heartbeat);
  curve._trail = &trail;

  // Interface: the stage icons (one per tool) and the in-level bar.
  GameObject& canvasObject = Child(world, root, "BugTherapyCanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = s.canvasSortingOrder;
  manager._miniGameCanvas = &canvas;
  auto& ui = canvasObject.AddComponent<BugTherapyUIManager>();
  GameObject& strip = Child(world, canvasObject, Names::StageIcons);
  auto& group = strip.AddComponent<engine::CanvasGroup>();
  // The strip starts invisible, and it neither blocks nor answers touches, so it cannot get in the
  // way of the touch area while the tools are dragged.
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  group.interactable = false;
  ui._canvasGroup = &group;

  // This list sets both the order of play and the order of the icons: the gameplay manager
  // receives the same list, so icon 0 stands for the spray, 1 for the tweezers and 2 for the
  // plaster.
  const std::vector<engine::Weak<MedicalToolControllerBase>> tools{&spray, &picker, &plaster};
  auto iconController = StageIconController(s);
  for (std::size_t i = 0; i < tools.size(); ++i) {
    GameObject& icon = Child(world, strip, std::string(Names::StageIconPrefix) + std::to_string(i));
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = "StageIcon";
    image.raycastTarget = false;
    auto& animator = icon.AddComponent<engine::Animator>(iconController);
    // Disabled so that the pass clip does not run before its stage is done.
    animator.SetEnabled(false);
    ui._stageIcons.push_back({&animator});
  }
  GameObject& bar = Child(world, canvasObject, "InLevelBar");
  auto& barImage = bar.AddComponent<engine::Image>();
  barImage.sprite = "InLevelBar";
  barImage.raycastTarget = false;
  // Whether the bar shows is decided later, when OnLevel sets it from the game's configuration.
  manager._barParent = &bar;

  // Levels and the flow.
  auto& levels = Child(world, root, "LevelManager").AddComponent<BugTherapyLevelManager>();
  // Made once and shared by the patients of all levels, since their entry and idle clips do not
  // differ.
  auto patientController = PatientController(s);
  // The position in the settings becomes the index that Install looks up: by default 0 is "Aa", 1
  // is "Ab" and 2 is "Ac". Reordering the settings changes which patient a level index gets.
  for (const BugTherapyLevelSettings& level : s.levels)
    levels._levelData.push_back(BuildLevel(world, root, level, s, patientController));
  manager._levelManager = &levels;

  auto& gameplay = Child(world, root, "Gameplay").AddComponent<BugTherapyGameplayManager>();
  // The bug is not wired here, because it differs by level; the gameplay manager gets it from
  // Install through OnInstall.
  gameplay._controllers = tools;
  gameplay._uiManager = &ui;
  gameplay._woundBehaviour = &wound;
  gameplay._doctorBehaviour = &doctor;
  gameplay._cameraFollower = &follower;

  // Set only now, because the gameplay manager did not exist when the level manager was made.
  // Install passes the chosen bug and wound on through these three.
  levels._gameplayManager = &gameplay;
  levels._woundBehaviour = &wound;
  levels._sprayController = &spray;
  return root;
}

engine::Prefab BugTherapyTemplate(BugTherapySettings settings) {
  // The settings are taken by value and moved on, so the caller need not keep its own copy alive
  // for the build function.
  return Common::MiniGameTemplate(MiniGameTypes::BugTherapy, &BuildBugTherapy, std::move(settings));
}

}  // namespace MiniGames::BugTherapy_Minigame
