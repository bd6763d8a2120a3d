/*
 * Builds the game's object tree from one settings value and connects its parts.
 * BuildDentalTomography makes the camera, patient, scanner and teeth first and the controller
 * after them, because the controller's handles must point at existing components; the level
 * entries are appended last. Gauge and Tooth make the repeated pieces. No stage is started here:
 * play begins when the controller's Init is called. DentalTomographyTemplate pairs the builder
 * with its settings as a prefab.
 */
#include "minigames/dental_tomography/DentalTomographyTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/dental_tomography/BarController.h"
#include "minigames/dental_tomography/Controller.h"
#include "minigames/dental_tomography/DentalTomographyLevelManager.h"
#include "minigames/dental_tomography/DentalTomographyMiniGameManager.h"
#include "minigames/dental_tomography/TomographyController.h"
#include "minigames/dental_tomography/ToothController.h"
#include "minigames/dental_tomography/ToothManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

namespace Scene = DentalTomographyScene;
using Common::Child;
using Common::ChildAt;
using Common::TriggeredStates;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

// Tells MiniGameRoot which game it opens and what its root and camera objects are called.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::DentalTomography, Scene::Root, Scene::Camera};

namespace {

// The tooth numbers that get an animation state. The default levels use just these five; a level
// with another number needs it added here, or the shared animator has no state for that tooth.
constexpr ToothNumber AllTeeth[] = {ToothNumber::Tooth001, ToothNumber::Tooth003, ToothNumber::Tooth005,
                                    ToothNumber::Tooth007, ToothNumber::Tooth012};

// A gauge: the bar, its window (scaled to the window's span) and the arrow.
BarController& Gauge(engine::World& world, GameObject& device, std::string_view name, Vector3 position,
                     const BarSettings& settings) {
  GameObject& object = Child(world, device, name, position);
  object.AddComponent<engine::MeshRenderer>().mesh = "GaugeBar";
  // The window is centred on the midpoint of its limits and stretched to their distance: limits
  // -0.012 and 0.032 give centre 0.01 and length 0.044. The drawn window therefore agrees with the
  // test in BarController::Update as long as the mesh is one unit long on z.
  GameObject& window = Child(world, object, Scene::Window, {0.0f, 0.0f, (settings._minZ + settings._maxZ) * 0.5f});
  window.transform().SetLocalScale({1.0f, 1.0f, settings._maxZ - settings._minZ});
  window.AddComponent<engine::MeshRenderer>().mesh = "GaugeWindow";
  GameObject& arrow = Child(world, object, Scene::Arrow);
  arrow.AddComponent<engine::MeshRenderer>().mesh = "GaugeArrow";
  auto& bar = object.AddComponent<BarController>();
  Common::Tune(bar, settings);
  bar._arrow = &arrow;
  return bar;
}

// Makes a tooth and, as its child, the mark that is tapped. The tag, collider and ToothController
// all sit on the mark, so a hit on the collider leads straight to the controller.
ToothController& Tooth(engine::World& world, GameObject& parent, const DentalTooth& data,
                       const DentalTomographySettings& s) {
  // The enumerator's value ties the pair together by name, "Tooth_5" with "ToothTap_5". Levels
  // that share a tooth repeat these names, so a name alone does not identify one tooth in the
  // scene.
  const std::string number = std::to_string(static_cast<int>(data.number));
  GameObject& tooth = ChildAt(world, parent, "Tooth_" + number, data.position);
  tooth.AddComponent<engine::MeshRenderer>().mesh = "Tooth";
  GameObject& mark = Child(world, tooth, "ToothTap_" + number);
  mark.SetTag(Scene::ToothMarkTag);
  mark.AddComponent<engine::MeshRenderer>().mesh = "ToothMark";
  auto& controller = mark.AddComponent<ToothController>();
  controller._collider = &Common::SolidBox(mark, s.toothTapSize);
  controller._toothNumber = data.number;
  return controller;
}

}  // namespace

GameObject& BuildDentalTomography(engine::World& world, const DentalTomographySettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<DentalTomographyMiniGameManager>(world, Opening, s);
  // The controller plays these states by name, so "CameraStage2" and "CameraOutro" must stay the
  // same here and in StartSecondStage and FinishGame.
  auto& camAnim = camera.gameObject().AddComponent<engine::Animator>(TriggeredStates(
      "DentalTomographyCamera", {{"CameraStage2", s.cameraClipLength}, {"CameraOutro", s.cameraClipLength}}));
  // Becomes the controller's input handler: the scanner head is initialised with it, and its
  // object is switched off when the tooth stage starts.
  auto& dragArea = Common::TouchArea(world, camera.gameObject(), Scene::DragArea, s.dragArea);

  auto& canvas = Common::GameCanvas(world, root, "DentalTomographyCanvas");

  GameObject& patient = ChildAt(world, root, "Woman", s.patientPosition);
  patient.AddComponent<engine::MeshRenderer>().mesh = "Woman";
  // "WomanOutro" is likewise played by name, in FinishGame.
  auto& womanAnim =
      patient.AddComponent<engine::Animator>(TriggeredStates("Woman", {{"WomanOutro", s.patientClipLength}}));

  // The scanner: gauges first, so the head reads what they computed this frame.
  GameObject& device = ChildAt(world, root, Scene::Device, s.devicePosition);
  BarController& upper = Gauge(world, device, Scene::UpperBar, s.upperBarPosition, s.upperBar);
  BarController& right = Gauge(world, device, Scene::RightBar, s.rightBarPosition, s.rightBar);
  GameObject& headObject = Child(world, device, Scene::Head);
  headObject.AddComponent<engine::MeshRenderer>().mesh = "ScannerHead";
  // By default the head starts turned 20 degrees on x and 40 on y, away from the nearly straight
  // pose that the gauge windows mark.
  headObject.transform().SetLocalEulerAngles(s.headStartAngles);
  auto& head = headObject.AddComponent<TomographyController>();
  Common::Tune(head, s.scanner);
  head._barUpper = &upper;
  head._barRight = &right;

  GameObject& mouth = Child(world, root, "Teeth");
  std::vector<Common::NamedClip> toothClips;
  // One state per number, named by ToothAnimState and all of equal length. They go into a single
  // animator on the "Teeth" object, which covers the teeth of all the default levels, not just
  // those of the level played.
  for (ToothNumber number : AllTeeth) toothClips.push_back({std::string(ToothAnimState(number)), s.toothClipLength});
  auto& teeth = mouth.AddComponent<ToothManager>();
  teeth._animTime = s.toothAnimTime;
  teeth._toothAnim = &mouth.AddComponent<engine::Animator>(TriggeredStates("Teeth", toothClips));

  GameObject& controllerObject = Child(world, root, "Controller");
  auto& controller = controllerObject.AddComponent<Controller>();
  Common::Tune(controller, s.controller);
  // From here on the handles are joined up. Without the scanner, drag area or teeth,
  // Controller::Init logs an error and stops; a missing animator or device is merely skipped when
  // its step comes.
  manager._controller = &controller;
  controller._gameCamera = &camera;
  controller._gameCanvas = &canvas;
  controller._toothManager = &teeth;
  controller._tomographyController = &head;
  controller._inputHandler = &dragArea;
  controller._camAnim = &camAnim;
  controller._womanAnim = &womanAnim;
  // The device object rather than the head, so that FinishGame hides the gauges along with it.
  controller._tomographyDevice = &device;

  // The build goes on with an empty list and still returns a complete root; Controller::Init then
  // logs its own error and starts no stage.
  if (s.levels.empty()) engine::Debug::LogError("DentalTomography template: no level entries; the game cannot start");
  GameObject& levels = Child(world, root, "Levels");
  for (std::size_t i = 0; i < s.levels.size(); ++i) {
    const DentalTomographyLevel& data = s.levels[i];
    GameObject& levelObject = Child(world, levels, Common::VariantObjectName(data.id));
    auto& level = levelObject.AddComponent<DentalTomographyLevelManager>();
    // Teeth are created under their level's object, so switching that object off below also hides
    // them and their marks. The handles keep the order of the settings.
    for (const DentalTooth& tooth : data.teeth)
      level._toothControllers.emplace_back(&Tooth(world, levelObject, tooth, s));
    // Appended in settings order, which makes entry 0 both the one Init picks and the one left
    // active.
    controller._levels.emplace_back(&level);
    // Only the first entry is ever played; the others stay in the scene unseen.
    if (i > 0) levelObject.SetActive(false);
  }
  return root;
}

// Takes the settings by value and moves them on, so a caller can adjust a copy of the defaults and
// need not keep it afterwards.
engine::Prefab DentalTomographyTemplate(DentalTomographySettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::DentalTomography, &BuildDentalTomography, std::move(settings));
}

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
