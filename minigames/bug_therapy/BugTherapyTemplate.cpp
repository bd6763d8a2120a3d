#include "minigames/bug_therapy/BugTherapyTemplate.h"

#include <memory>
#include <utility>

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
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace MiniGames::BugTherapy_Minigame {

using namespace BugTherapyScripts;
namespace Names = BugTherapyNames;
using engine::GameObject;
using engine::Vector3;

namespace {

// ---- animator controllers ----

std::shared_ptr<engine::AnimatorController> PatientController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Patient");
  engine::AnimationClip enter{"PatientEnter", s.patientEnterLength};
  enter.AddEvent(s.patientEnterEventAt, std::string(Patient::EnterAnimationCompleteEvent));
  controller->AddClip(std::move(enter)).AddClip({"PatientIdle", 2.0f});
  controller->AddState({"Enter", "PatientEnter"}).AddState({"Idle", "PatientIdle", 1.0f, {}, true});
  controller->SetDefaultState("Enter").AddTransition({"Enter", "Idle", {}, 1.0f});
  return controller;
}

std::shared_ptr<engine::AnimatorController> DoctorController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Doctor");
  controller->AddTrigger(DoctorBehaviour::ClapTrigger);
  controller->AddClip({"DoctorIdle", 2.0f}).AddClip({"DoctorClap", s.doctorClapLength});
  controller->AddState({"Idle", "DoctorIdle", 1.0f, {}, true}).AddState({"Clap", "DoctorClap"});
  controller->SetDefaultState("Idle");
  controller->AddTransition({"", "Clap", {engine::AnimatorCondition::Trigger(DoctorBehaviour::ClapTrigger)}});
  controller->AddTransition({"Clap", "Idle", {}, 1.0f});
  return controller;
}

std::shared_ptr<engine::AnimatorController> StageIconController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("StageIcon");
  controller->AddClip({"StageIconPass", s.stageIconPassLength}).AddState({"Pass", "StageIconPass"});
  return controller;
}

// The clip is scrubbed by "MotionTime", not played: the state does not advance by itself.
std::shared_ptr<engine::AnimatorController> TapeController(const BugTherapySettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Tape");
  controller->AddFloat(RemovableTape::MotionTimeParameter, 0.0f);
  controller->AddClip({"TapePeel", s.tapePeelLength}).AddState({"Peel", "TapePeel", 0.0f});
  return controller;
}

// ---- pieces ----

GameObject& Child(engine::World& world, GameObject& parent, std::string_view name, Vector3 localPosition = {}) {
  GameObject& child = world.CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(localPosition);
  return child;
}

engine::MaterialPtr BarMaterial() {
  auto material = std::make_shared<engine::Material>("ProgressBar", "Sprites/Fill");
  material->SetFloat(BugBehaviour::FillProperty, 1.0f);
  return material;
}

// A bar of "_Fill" above a target; its parent's scale shows or hides it.
engine::SpriteRenderer& ProgressBar(engine::World& world, GameObject& parent, std::string_view name,
                                    Vector3 localPosition, engine::Weak<GameObject>& barParent) {
  GameObject& bar = Child(world, parent, name, localPosition);
  bar.transform().SetLocalScale(engine::kZero);
  barParent = &bar;
  auto& fill = Child(world, bar, "Fill").AddComponent<engine::SpriteRenderer>();
  fill.sprite = "ProgressBarFill";
  fill.SetSharedMaterial(BarMaterial());
  return fill;
}

engine::Rigidbody& KinematicBody(GameObject& object) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  return body;
}

void ApplyDrag(ToolDrag& drag, const BugTherapyToolSettings& s, GenericInputHandler& input, GameObject& moving,
               GameObject& target) {
  drag._inputManager = &input;
  drag._movingObject = &moving;
  drag._targetPosWithoutLerp = &target.transform();
  drag._sensitivity = s.sensitivity;
  drag._stepSize = s.stepSize;
  drag._xMin = s.xMin;
  drag._xMax = s.xMax;
  drag._yMin = s.yMin;
  drag._yMax = s.yMax;
}

// A tool's root (inactive, off screen), its raw drag target and the object shown moving.
struct ToolObjects {
  GameObject* root;
  GameObject* target;
  GameObject* moving;
};
ToolObjects ToolRoot(engine::World& world, GameObject& parent, std::string_view name, std::string_view movingName,
                     const BugTherapyToolSettings& s) {
  GameObject& root = Child(world, parent, name);
  root.transform().SetPosition(s.start);
  root.SetActive(false);
  GameObject& target = Child(world, root, std::string(name) + "Target");
  GameObject& moving = Child(world, root, movingName);
  return {&root, &target, &moving};
}

BugSprayController& BuildSpray(engine::World& world, GameObject& parent, GenericInputHandler& input,
                               const BugTherapySettings& s) {
  ToolObjects tool = ToolRoot(world, parent, Names::Spray, Names::SprayCan, s.spray);
  auto& spray = tool.root->AddComponent<BugSprayController>();
  spray.CameraPosition = s.spray.cameraPosition;
  ApplyDrag(spray, s.spray, input, *tool.moving, *tool.target);

  GameObject& can = *tool.moving;
  can.AddComponent<engine::MeshRenderer>().mesh = "SprayCan";
  GameObject& model = Child(world, can, "Model");
  model.transform().SetLocalScale(Vector3(0.1f));
  GameObject& top = Child(world, model, "Top", {0.0f, 0.22f, 0.0f});
  top.AddComponent<engine::MeshRenderer>().mesh = "SprayCanTop";
  auto& particle = Child(world, can, "SprayParticle", {0.0f, 0.03f, 0.05f}).AddComponent<engine::ParticleSystem>();
  particle.main.playOnAwake = false;
  particle.main.loop = true;
  particle.main.startLifetime = engine::MinMaxCurve(0.4f);
  particle.emission.rateOverTime = engine::MinMaxCurve(60.0f);

  can.SetTag(BugBehaviour::SprayTag);
  KinematicBody(can);
  auto& collider = can.AddComponent<engine::BoxCollider>();
  collider.isTrigger = true;
  collider.size = s.sprayColliderSize;
  collider.center = {0.0f, 0.0f, 0.1f};
  collider.SetEnabled(false);

  spray._sprayBehaviour._sprayParticle = &particle;
  spray._sprayBehaviour._top = &top;
  spray._sprayBehaviour._collider = &collider;
  return spray;
}

PickerController& BuildPicker(engine::World& world, GameObject& parent, GenericInputHandler& input,
                              const BugTherapySettings& s) {
  ToolObjects tool = ToolRoot(world, parent, Names::Picker, Names::Tweezers, s.picker);
  auto& picker = tool.root->AddComponent<PickerController>();
  picker.CameraPosition = s.picker.cameraPosition;
  ApplyDrag(picker, s.picker, input, *tool.moving, *tool.target);

  auto& vibrator = tool.root->AddComponent<AHAPVibrator>();
  vibrator.AHAPFile = s.ahapFile;
  vibrator._wobbleAndroidPattern = s.wobblePattern;
  vibrator._wobbleAndroidAmplitude = s.wobbleAmplitude;
  picker._ahapVibrator = &vibrator;

  GameObject& tweezers = *tool.moving;
  GameObject& top = Child(world, tweezers, "Top");
  GameObject& down = Child(world, tweezers, "Down");
  for (GameObject* arm : {&top, &down}) {
    arm->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    arm->AddComponent<engine::MeshRenderer>().mesh = "TweezersArm";
  }
  picker._pickerBehaviour._top = &top;
  picker._pickerBehaviour._down = &down;

  GameObject& tip = Child(world, tweezers, Names::PickerTip, {0.0f, 0.0f, s.pickerTipReach});
  tip.SetTag(BugBehaviour::PickerTag);
  KinematicBody(tip);
  auto& collider = tip.AddComponent<engine::SphereCollider>();
  collider.isTrigger = true;
  collider.radius = s.pickerTipRadius;

  GameObject& bowl = Child(world, parent, Names::Bowl);
  bowl.transform().SetPosition(s.bowlStart);
  bowl.AddComponent<engine::MeshRenderer>().mesh = "Bowl";
  bowl.SetActive(false);
  picker._bowl = &bowl;
  return picker;
}

PlasterController& BuildPlaster(engine::World& world, GameObject& parent, GenericInputHandler& input,
                                const BugTherapySettings& s) {
  ToolObjects tool = ToolRoot(world, parent, Names::Plaster, Names::PlasterBody, s.plaster);
  auto& plaster = tool.root->AddComponent<PlasterController>();
  plaster.CameraPosition = s.plaster.cameraPosition;
  ApplyDrag(plaster, s.plaster, input, *tool.moving, *tool.target);

  GameObject& body = *tool.moving;
  body.SetTag(BugBehaviour::PlasterTag);
  KinematicBody(body);
  auto& collider = body.AddComponent<engine::BoxCollider>();
  collider.isTrigger = true;
  collider.size = s.plasterColliderSize;
  GameObject& model = Child(world, body, "Model");
  model.transform().SetLocalScale(Vector3(0.1f));
  auto& band = Child(world, model, "PlasterBand").AddComponent<engine::SkinnedMeshRenderer>();
  band.sharedMesh = "PlasterBand";
  band.SetBlendShapeNames({"Wrap"});
  plaster._plasterBand = &band;

  GameObject& tapes = Child(world, *tool.root, Names::Tapes);
  auto& tape = tapes.AddComponent<RemovableTape>();
  tape._genericInputHandler = &input;
  tape._stepSize = s.tapeStepSize;
  tape._threshold = s.tapeHapticThreshold;
  auto controller = TapeController(s);
  tape._leftTapeAnimator =
      &Child(world, tapes, "LeftTape", {-0.04f, 0.0f, -0.01f}).AddComponent<engine::Animator>(controller);
  tape._rightTapeAnimator =
      &Child(world, tapes, "RightTape", {0.04f, 0.0f, -0.01f}).AddComponent<engine::Animator>(controller);
  plaster._removableTape = &tape;
  return plaster;
}

// One level's patient: the patient (entry animation), the bug over the wound, the wound.
BugTherapyLevelManager::LevelData BuildLevel(engine::World& world, GameObject& parent,
                                             const BugTherapyLevelSettings& level, const BugTherapySettings& s,
                                             const std::shared_ptr<engine::AnimatorController>& patientController) {
  GameObject& levelObject = Child(world, parent, std::string(Names::LevelPrefix) + level.levelId);
  levelObject.SetActive(false);

  GameObject& patientObject = Child(world, levelObject, "Patient", {0.0f, 0.0f, 0.8f});
  patientObject.AddComponent<engine::MeshRenderer>().mesh = level.patientMesh;
  patientObject.AddComponent<engine::Animator>(patientController);
  auto& patient = patientObject.AddComponent<Patient>();

  GameObject& bug = Child(world, levelObject, Names::Bug);
  bug.transform().SetPosition(s.bugPosition);
  bug.transform().SetLocalScale(Vector3(level.bugScale));
  bug.SetActive(false);
  patient._bug = &bug;
  auto& bugRenderer = Child(world, bug, Names::BugMesh).AddComponent<engine::SkinnedMeshRenderer>();
  bugRenderer.sharedMesh = "Bug";
  bugRenderer.material().SetColor(level.bugTint);

  GameObject& bugColliderObject = Child(world, bug, Names::BugCollider);
  auto& bugCollider = bugColliderObject.AddComponent<engine::SphereCollider>();
  bugCollider.isTrigger = true;
  bugCollider.radius = s.bugColliderRadius;
  auto& bugBehaviour = bugColliderObject.AddComponent<BugBehaviour>();
  bugBehaviour._bug = &bug;
  bugBehaviour._bugRenderer = &bugRenderer;
  bugBehaviour._progressBar =
      &ProgressBar(world, bug, "BugBar", {0.0f, 0.09f, -0.02f}, bugBehaviour._progressBarParent);

  GameObject& woundObject = Child(world, levelObject, Names::Wound);
  woundObject.transform().SetPosition(s.woundPosition);
  auto& wound = woundObject.AddComponent<engine::SkinnedMeshRenderer>();
  wound.sharedMesh = "Wound";
  wound.SetBlendShapeNames({"Open"});
  wound.SetBlendShapeWeight(0, 100.0f);

  return {&levelObject, &bugBehaviour, &wound};
}

GameObject& BuildScene(engine::World& world, const BugTherapySettings& s) {
  GameObject& root = world.CreateObject(Names::Root);
  // Nothing of the game wakes before the host activates it.
  root.SetActive(false);
  auto& manager = root.AddComponent<BugTherapyMinigameManager>();
  manager._gameType = MiniGameSystem::GameData::MiniGameTypes::BugTherapy;
  manager._endGameScore = 0;
  manager._gainScoreFeedbackTypes = {MiniGameSystem::GameData::FeedbackType::TextFeedback};

  // Camera, with the touch area that takes every touch of the game.
  GameObject& cameraObject = Child(world, root, Names::Camera, s.cameraStart);
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = s.cameraFieldOfView;
  camera.nearClipPlane = 0.01f;
  camera.farClipPlane = 100.0f;
  camera.depth = s.cameraDepth;
  cameraObject.AddComponent<engine::PhysicsRaycaster>().eventMask = 1 << s.touchLayer;
  manager._camera = &camera;

  GameObject& touchArea = Child(world, cameraObject, Names::TouchArea, {0.0f, 0.0f, s.touchAreaDistance});
  touchArea.SetLayer(s.touchLayer);
  touchArea.AddComponent<engine::BoxCollider>().size = {6.0f, 6.0f, 0.05f};
  auto& input = touchArea.AddComponent<GenericInputHandler>();
  input._multiTouchEnabled = false;

  // Tools.
  auto& spray = BuildSpray(world, root, input, s);
  auto& picker = BuildPicker(world, root, input, s);
  auto& plaster = BuildPlaster(world, root, input, s);

  auto& follower = cameraObject.AddComponent<CameraFollower>();
  follower.TargetToFollow = &spray._movingObject->transform();
  follower.FollowOffset = s.followOffset;
  follower.FollowSpeed = s.followSpeed;
  follower.FollowMethod = FollowType::Lerp;
  follower.SetEnabled(false);

  // The wound's trigger, shared by the levels.
  GameObject& woundArea = Child(world, root, Names::WoundArea);
  woundArea.transform().SetPosition(s.woundPosition);
  auto& woundCollider = woundArea.AddComponent<engine::BoxCollider>();
  woundCollider.isTrigger = true;
  woundCollider.size = s.woundAreaSize;
  auto& wound = woundArea.AddComponent<WoundBehaviour>();
  wound._progressBar = &ProgressBar(world, woundArea, "WoundBar", {0.0f, 0.12f, -0.05f}, wound._progressBarParent);

  // Doctor.
  GameObject& doctorObject = Child(world, root, Names::Doctor, {0.3f, -0.2f, 1.0f});
  doctorObject.AddComponent<engine::MeshRenderer>().mesh = "Doctor";
  auto& doctor = doctorObject.AddComponent<DoctorBehaviour>();
  doctor._animator = &doctorObject.AddComponent<engine::Animator>(DoctorController(s));

  // Heartbeat line on the monitor.
  GameObject& monitor = Child(world, root, "HeartMonitor", s.heartMonitorPosition);
  auto& trail = monitor.AddComponent<engine::TrailRenderer>();
  trail.time = 1.5f;
  trail.emitting = false;
  auto& curve = monitor.AddComponent<BugTherapyScenes::CurveBehaviour>();
  curve._trail = &trail;
  curve._beatStrength = s.beatStrength;
  curve._frequency = s.beatFrequency;
  curve._speed = s.sweepSeconds;

  // Interface: the stage icons and the in-level bar.
  GameObject& canvasObject = Child(world, root, "BugTherapyCanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = 5;
  manager._canvas = &canvas;
  auto& ui = canvasObject.AddComponent<BugTherapyUIManager>();
  GameObject& strip = Child(world, canvasObject, Names::StageIcons);
  auto& group = strip.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  group.interactable = false;
  ui._canvasGroup = &group;
  auto iconController = StageIconController(s);
  for (int i = 0; i < 3; ++i) {
    GameObject& icon = Child(world, strip, std::string(Names::StageIconPrefix) + std::to_string(i));
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = "StageIcon";
    image.raycastTarget = false;
    auto& animator = icon.AddComponent<engine::Animator>(iconController);
    animator.SetEnabled(false);
    ui._stageIcons.push_back({&animator});
  }
  GameObject& bar = Child(world, canvasObject, "InLevelBar");
  auto& barImage = bar.AddComponent<engine::Image>();
  barImage.sprite = "InLevelBar";
  barImage.raycastTarget = false;
  manager._barParent = &bar;

  // Levels and the flow.
  auto& levels = Child(world, root, "LevelManager").AddComponent<BugTherapyLevelManager>();
  auto patientController = PatientController(s);
  for (const BugTherapyLevelSettings& level : s.levels)
    levels._levelData.push_back(BuildLevel(world, root, level, s, patientController));
  manager._levelManager = &levels;

  auto& gameplay = Child(world, root, "Gameplay").AddComponent<BugTherapyGameplayManager>();
  gameplay._controllers = {&spray, &picker, &plaster};
  gameplay._uiManager = &ui;
  gameplay._woundBehaviour = &wound;
  gameplay._doctorBehaviour = &doctor;
  gameplay._cameraFollower = &follower;

  levels._gameplayManager = &gameplay;
  levels._woundBehaviour = &wound;
  levels._sprayController = &spray;
  return root;
}

}  // namespace

engine::Prefab BugTherapyTemplate(BugTherapySettings settings) {
  return engine::Prefab{
      std::string(BugTherapyNames::Root),
      [settings = std::move(settings)](engine::World& world) -> GameObject& { return BuildScene(world, settings); }};
}

void RegisterBugTherapyTemplate(engine::AssetRegistry& assets, BugTherapySettings settings) {
  assets.RegisterPrefab(std::string(BugTherapyTemplateAddress), BugTherapyTemplate(std::move(settings)));
}

}  // namespace MiniGames::BugTherapy_Minigame
