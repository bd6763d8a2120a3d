/*
 * Builds the object tree of the EKG scene and links its components. BuildEKGTest makes the root,
 * camera, touch area and canvas first, then the patient, the electrodes, the treadmill with its
 * monitor, the tap bar and finally the gameplay component that joins the two stages. One touch
 * area feeds both the electrode drag and the taps. Each electrode entry in the settings yields two
 * objects, an electrode and its point, tied by their colour.
 */
#include "minigames/ekg_test/EKGTestTemplate.h"

#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/ekg_test/EKGTapTapBehaviour.h"
#include "minigames/ekg_test/EKGTestGameplayManager.h"
#include "minigames/ekg_test/EKGTestMinigameManager.h"
#include "minigames/ekg_test/ElectrodeBehaviour.h"
#include "minigames/ekg_test/ElectrodeController.h"
#include "minigames/ekg_test/ElectrodeStageManager.h"
#include "minigames/ekg_test/RunnerHumanBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

namespace Scene = EKGTestScene;
using Common::Child;
using Common::ChildAt;
using Common::TriggeredStates;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::EKGTest, Scene::Root, Scene::Camera};

namespace {

// Feeds the object names below. A value outside the listed colours falls through the switch and
// gives "None".
const char* ColorName(ElectrodeColor color) {
  switch (color) {
    case ElectrodeColor::Red:
      return "Red";
    case ElectrodeColor::Blue:
      return "Blue";
    case ElectrodeColor::Green:
      return "Green";
    case ElectrodeColor::Yellow:
      return "Yellow";
    case ElectrodeColor::Purple:
      return "Purple";
    case ElectrodeColor::Orange:
      return "Orange";
  }
  return "None";
}

// Creates no object yet: it pairs a name with a function that makes the trail object in whichever
// world it is given. The monitor component stores the result.
engine::Prefab TracePrefab() {
  return engine::Prefab{std::string(Scene::Trace), [](engine::World& world) -> GameObject& {
                          GameObject& trace = world.CreateObject(Scene::Trace);
                          trace.AddComponent<engine::TrailRenderer>();
                          return trace;
                        }};
}

// One spike: up to the peak and back down.
engine::AnimationCurve BeatCurve() { return engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}; }

// G has to be a graphic with a raycastTarget field, such as the Image and Text used below. The
// caller gets the graphic, and reaches the object through it.
template <typename G>
G& Ui(engine::World& world, GameObject& parent, std::string_view name) {
  GameObject& object = Child(world, parent, name);
  object.AddComponent<engine::RectTransform>();
  auto& graphic = object.AddComponent<G>();
  // Shown only: the taps go to the game's touch area.
  graphic.raycastTarget = false;
  return graphic;
}

}  // namespace

// Red gives "Electrode_Red". Two settings entries of one colour would give two objects with the
// same name, and likewise for their points.
std::string Scene::ElectrodeName(ElectrodeColor color) { return std::string("Electrode_") + ColorName(color); }
std::string Scene::PointName(ElectrodeColor color) { return std::string("Point_") + ColorName(color); }

GameObject& BuildEKGTest(engine::World& world, const EKGTestSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<EKGTestMinigameManager>(world, Opening, s);
  auto& input = Common::TouchArea(world, camera.gameObject(), "TouchArea", s.touchArea);
  auto& canvas = Common::GameCanvas(world, root, "EKGTestCanvas");
  manager._miniGameCanvas = &canvas;
  GameObject& canvasObject = canvas.gameObject();

  // The patient and the electrode points on the chest.
  GameObject& patient = ChildAt(world, root, Scene::Patient, s.patientPosition);
  patient.AddComponent<engine::MeshRenderer>().mesh = "Patient";
  // "Walk" and "Finish" are the names the tap stage passes to the runner's Animate, so a rename
  // has to be made in both places. Both states share one clip length.
  auto patientStates = TriggeredStates("Patient", {{"Walk", s.patientClipLength}, {"Finish", s.patientClipLength}});
  patientStates->AddFloat("Blend");
  auto& runner = patient.AddComponent<RunnerHumanBehaviour>();
  runner._animator = &patient.AddComponent<engine::Animator>(patientStates);

  // The electrodes hanging on their cables, and the drag that moves them.
  if (s.electrodes.empty()) engine::Debug::LogError("EKGTest template: no electrodes; the first stage cannot end");
  auto& stage = Child(world, root, "ElectrodeStage").AddComponent<ElectrodeStageManager>();
  GameObject& target = Child(world, root, "DragTarget");
  auto& controller = Child(world, root, "ElectrodeController").AddComponent<ElectrodeController>();
  Common::Tune(controller, s.drag);
  controller._inputManager = &input;
  // The controller gets a separate target object besides the electrode it moves.
  controller._targetPosWithoutLerp = &target.transform();
  stage._electrodeController = &controller;
  for (const EKGElectrode& data : s.electrodes) {
    // The point belongs to the patient in the tree, yet its setting is a world position, like the
    // electrode's rest position.
    GameObject& point = ChildAt(world, patient, Scene::PointName(data.color), data.pointPosition);
    point.SetLayer(ElectrodePointLayer);
    Common::BoxTrigger(point, s.pointSize);
    point.AddComponent<ElectrodePoint>().Color = data.color;

    GameObject& object = ChildAt(world, root, Scene::ElectrodeName(data.color), data.restPosition);
    object.SetLayer(FreeElectrodeLayer);
    object.AddComponent<engine::MeshRenderer>().mesh = "Electrode";
    Common::KinematicTrigger<engine::BoxCollider>(object).size = s.electrodeSize;
    auto& electrode = object.AddComponent<ElectrodeBehaviour>();
    // The same entry colours the point and the electrode, so each electrode built here has a point
    // of its colour.
    electrode.Color = data.color;
    electrode.RopePivotPoint = &Child(world, object, "RopePivot", {0.0f, 0.1f, 0.0f});
    electrode.TargetPivotX = s.ropePivotX;
    // The stage has to know every electrode; the list keeps the order of the settings.
    stage._electrodes.emplace_back(&electrode);
    // Only the first electrode becomes the controller's starting object, since later rounds find
    // the field already set. With the default settings that is the red one; with an empty list the
    // field stays unset.
    if (!controller._movingObject) controller._movingObject = &object;
  }

  // The treadmill stage: belt, monitor, bar and prompt.
  GameObject& treadmill = ChildAt(world, root, "Treadmill", s.treadmillPosition);
  treadmill.AddComponent<engine::MeshRenderer>().mesh = "Treadmill";
  // Has no triggered states of its own; the tap stage's ending just disables this animator.
  auto& belt = treadmill.AddComponent<engine::Animator>(TriggeredStates("Treadmill", {}));
  GameObject& finish = ChildAt(world, root, "FinishCelebration", s.patientPosition);
  auto& finishAnim = finish.AddComponent<engine::Animator>(TriggeredStates("Finish", {{"Play", s.finishClipLength}}));
  // Stays hidden until the tap stage's ending activates it.
  finish.SetActive(false);

  GameObject& monitor = ChildAt(world, root, Scene::Monitor, s.monitorPosition);
  monitor.AddComponent<engine::MeshRenderer>().mesh = "EKGMonitor";
  auto& ekg = monitor.AddComponent<EkgBehaviour>();
  ekg._parent = &Child(world, monitor, "TraceStart", {-0.85f, 0.0f, -0.05f}).transform();
  ekg._trail = TracePrefab();
  // The curve runs from 0 up to 1 at the middle and back to 0; the tap stage varies the beat's
  // power separately through _beatPower.
  ekg._curve = BeatCurve();
  ekg._frequency = s.beatFrequency;

  GameObject& tapObject = Child(world, canvasObject, "TapTap");
  tapObject.AddComponent<engine::RectTransform>();
  // Hides the bar by scale while the object stays active; EKGTapTapBehaviour::Initialize grows it
  // to full size.
  tapObject.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  auto& bar = Ui<engine::Image>(world, tapObject, Scene::Bar);
  bar.sprite = "TapBarFill";
  bar.type = engine::Image::Type::Filled;
  bar.SetFillAmount(0.0f);
  // A child of the canvas, not of the tap object, so the zero scale and the later grow and shrink
  // tweens leave the prompt alone. It is shown and hidden by its active flag instead.
  auto& prompt = Ui<engine::Text>(world, canvasObject, Scene::TapPrompt);
  prompt.text = "TAP!";
  prompt.gameObject().SetActive(false);
  auto& tap = tapObject.AddComponent<EKGTapTapBehaviour>();
  // The same handler the electrode controller uses; the tap stage adds its own listener when it
  // begins.
  tap._inputHandler = &input;
  tap._runnerHumanBehaviour = &runner;
  tap._treadMillAnimator = &belt;
  tap._finishAnimator = &finishAnim;
  tap._ekgBehaviour = &ekg;
  tap._bar = &bar;
  tap._text = &prompt;
  // Replaces the component's own defaults, so tuning belongs in the settings: a changed default in
  // the class has no effect on this scene.
  tap._speed = s.barSpeed;
  tap._amount = s.barAmount;

  // Built last, as it needs both stages. It holds the only link between them: neither stage is
  // given a pointer to the other.
  auto& flow = Child(world, root, "Gameplay").AddComponent<EKGTestGameplayManager>();
  flow._electrodeStageManager = &stage;
  flow._tapTapBehaviour = &tap;
  return root;
}

// Moves the settings into the template and passes the builder as a function pointer, so nothing is
// built by BuildEKGTest in this call itself.
engine::Prefab EKGTestTemplate(EKGTestSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::EKGTest, &BuildEKGTest, std::move(settings));
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
