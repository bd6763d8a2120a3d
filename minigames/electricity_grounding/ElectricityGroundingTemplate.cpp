/*
 * Builds the mini-game's object tree from the settings and connects its components. The camera and
 * the touch area come first because the tools need them, then the man, the scanner, the poles and
 * the charge button, and finally the stage controllers that point at all of these. One input
 * handler serves the scanner, both poles and the charge stage, and one animator on the man is
 * shared by the pole stage, the charge stage and the master controller. The stages reach scene
 * objects through the references assigned here, so a new object has to be built before the stage
 * that uses it is wired.
 */
#include "minigames/electricity_grounding/ElectricityGroundingTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/electricity_grounding/ElectricityExchangeStageController.h"
#include "minigames/electricity_grounding/ElectricityGroundingMiniGameManager.h"
#include "minigames/electricity_grounding/ElectricityScanStageController.h"
#include "minigames/electricity_grounding/ElectroPoleController.h"
#include "minigames/electricity_grounding/ElectroPoleStageController.h"
#include "minigames/electricity_grounding/HzMachineBehaviourController.h"
#include "minigames/electricity_grounding/HzMachineController.h"
#include "minigames/electricity_grounding/MasterController.h"
#include "minigames/electricity_grounding/SnapPoint.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::ElectricityGrounding_Minigame {

using namespace ElectricityGroundingScripts;
namespace Names = ElectricityGroundingNames;
using Common::Child;
using Common::ChildAt;
using Common::TriggerController;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::ElectricityGrounding, Names::Root, Names::Camera};

namespace {

// Each call makes its own material, so changing the fill of the scanner's gauge leaves the charge
// display alone. The fill is the starting level: 1 for the gauge, 0 for the charge.
engine::SpriteRenderer& FillSprite(GameObject& object, std::string sprite, float fill) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  auto material = std::make_shared<engine::Material>("Fill", "Sprites/Fill");
  material->SetFloat(Common::FillProperty, fill);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

// Builds a scaled rig with the drag target and the scanner as siblings, so both use the same local
// units. With the default scale of 0.1, the entrance's local x of -18 is 1.8 world units left of
// the rig, which puts the scanner at world x 0.
HzMachineController& BuildScanner(engine::World& world, GameObject& root, GenericInputHandler& input,
                                  const ElectricityGroundingSettings& s) {
  GameObject& rig = ChildAt(world, root, "ScannerRig", s.scannerRigPosition);
  rig.transform().SetLocalScale(Vector3(s.scannerRigScale));
  GameObject& target = Child(world, rig, "ScannerTarget", s.scannerStartLocal);
  GameObject& scannerObject = Child(world, rig, Names::Scanner, s.scannerStartLocal);
  // Hidden while it is assembled; it is not switched on anywhere in this builder.
  scannerObject.SetActive(false);
  scannerObject.AddComponent<engine::MeshRenderer>().mesh = "FrequencyScanner";
  auto& scanner = scannerObject.AddComponent<HzMachineController>();
  Common::Tune(scanner, s.scannerDrag);
  scanner._entrance = s.scannerEntrance;
  scanner._hasEntrance = true;
  scanner._exit = s.scannerExit;
  scanner._hasExit = true;
  scanner._inputManager = &input;
  scanner._movingObject = &scannerObject;
  scanner._targetPosWithoutLerp = &target.transform();

  // A child of the scanner, so its trigger is carried along as the scanner is dragged over the
  // man. The trigger size is in rig units: 1.5 wide at scale 0.1 covers 0.15 in the world.
  GameObject& gaugeObject = Child(world, scannerObject, Names::ScannerGauge);
  Common::KinematicTrigger<engine::BoxCollider>(gaugeObject).size = s.scannerTriggerSize;
  auto& gauge = gaugeObject.AddComponent<HzMachineBehaviourController>();
  Common::Tune(gauge, s.gauge);
  gauge.hzMachineController = &scanner;
  // The motion value is declared as a float parameter, not a trigger; its name comes from the
  // gauge class so that the two cannot drift apart.
  auto gaugeController =
      TriggerController("ScannerGauge", {}, s.clipLength, {std::string(HzMachineBehaviourController::MotionTime)});
  gauge.animator = &gaugeObject.AddComponent<engine::Animator>(gaugeController);
  gauge.greenSpriteRenderer = &FillSprite(Child(world, gaugeObject, "GaugeGreen"), "ScannerGreen", 1.0f);
  // Gauge and scanner refer to each other. The scan stage later takes the gauge from this field,
  // so it must be set before the stage is wired.
  scanner._behaviourController = &gauge;
  return scanner;
}

// Borrowed pointers into the new pole: the controller goes to the pole master, and the arrow to
// the pole stage, which needs it separately.
struct PoleObjects {
  ElectroPoleController* pole;
  GameObject* arrow;
};

// Builds one pole as a fixed rig holding a drag target and a body. The body carries the clamp, the
// pick collider and the snap collider, so all three move with it while the rig marks the starting
// place. The rig has the pole's plain name, and the parts add a suffix to it, such as
// PositivePoleBody.
PoleObjects BuildPole(engine::World& world, GameObject& tool, GenericInputHandler& input, engine::Camera& camera,
                      std::string_view name, Vector3 start, ElectroPoleController::Type type, int id,
                      const ElectricityGroundingSettings& s) {
  GameObject& rig = ChildAt(world, tool, name, start);
  auto& pole = rig.AddComponent<ElectroPoleController>();
  Common::Tune(pole, s.poleDrag);
  Common::Tune(pole, s.pole);
  pole._camera = &camera;
  pole._inputManager = &input;
  pole.poleType = type;
  pole.id = id;
  const std::string base(name);
  // Shares the rig with the body, so a target position means the same place for both.
  pole._targetPosWithoutLerp = &Child(world, rig, base + "Target").transform();
  GameObject& body = Child(world, rig, base + "Body");
  pole._movingObject = &body;
  GameObject& clamp = Child(world, body, base + "Clamp");
  clamp.AddComponent<engine::MeshRenderer>().mesh =
      type == ElectroPoleController::Type::Positive ? "RedClamp" : "BlackClamp";
  // Only the clamp's mesh is tilted; the pick and snap colliders on the body keep their
  // orientation.
  pole._objectToRotate = &clamp.transform();

  GameObject& pick = Child(world, body, base + "Pick");
  // Must be deeper than the snap collider and the point. With the poles at z -0.4, its front face
  // lies at -0.6 while theirs lie at -0.55, so a ray from the camera at z -4 meets it first, even
  // when the pole is on its point.
  Common::BoxTrigger(pick, s.pickSize);
  // Has to equal the pole's own id, which is what ties this collider to its controller.
  pick.AddComponent<PoleRaycastingCollider>().raycastForID = id;
  GameObject& snapObject = Child(world, body, base + "Snap");
  Common::KinematicTrigger<engine::BoxCollider>(snapObject).size = s.snapColliderSize;
  snapObject.AddComponent<ElectroPoleSnapBehaviour>()._thisPoleController = &pole;

  // Hangs from the tool and not from the rig or body, so dragging the pole does not carry the
  // arrow away. It sits 0.3 above the starting place and begins hidden.
  GameObject& arrow = ChildAt(world, tool, base + "Arrow", start + Vector3{0.0f, 0.3f, 0.0f});
  arrow.AddComponent<engine::MeshRenderer>().mesh = "HintArrow";
  arrow.SetActive(false);
  pole.arrow = &arrow;
  return {&pole, &arrow};
}

// Builds the place on the man where a pole of the given type belongs. The snap position is the
// offset from the pole's start to the point: for the positive pole, x is -0.45 + 0.9 = 0.45 and y
// is -0.6 + 1.3 = 0.7. Both lie inside the pole's drag limits, and they must stay there if the
// layout changes or the finger cannot bring the pole to its point. The depth offset is zero
// because poles and points share the same z.
void BuildPoint(engine::World& world, GameObject& man, std::string_view name, Vector3 at, Vector3 poleStart,
                ElectroPoleController::Type type, const ElectricityGroundingSettings& s) {
  GameObject& object = ChildAt(world, man, name, at);
  Common::BoxTrigger(object, s.pointSize);
  auto& point = object.AddComponent<SnapPoint>();
  point.trueType = type;
  // The pole's target is local to its rig, which stays where the pole started.
  point._snapPosition = {at.x - poleStart.x, at.y - poleStart.y, 0.0f};
  point._snapRotation = s.snapTilt;
}

}  // namespace

// Returns the root with everything below it wired. Each point gets the start of the pole with the
// same type; mixing the pairs would give wrong snap offsets.
GameObject& BuildElectricityGrounding(engine::World& world, const ElectricityGroundingSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<ElectricityGroundingMiniGameManager>(world, Opening, s);
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(TriggerController(
      "Camera", {std::string(MasterController::SecondStage), std::string(MasterController::Outro)}, s.clipLength));
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::OverlayCanvas(world, root, "ElectricityGroundingCanvas");

  // The man, the scan zone and the two points.
  GameObject& man = ChildAt(world, root, Names::Man, s.manPosition);
  man.AddComponent<engine::MeshRenderer>().mesh = "ChargedMan";
  // One controller collects the triggers of three classes plus the float that follows the charge,
  // because they all animate this same man. A trigger added to one of those classes must be listed
  // here as well.
  auto& manAnimator = man.AddComponent<engine::Animator>(
      TriggerController("Man",
                        {std::string(ElectroPoleStageController::SecondStage),
                         std::string(ElectricityExchangeStageController::Heal), std::string(MasterController::Outro)},
                        s.clipLength, {std::string(ElectricityExchangeStageController::HumanMotion)}));
  GameObject& zone = Child(world, man, Names::ScanZone, s.scanZoneLocalPosition);
  Common::BoxTrigger(zone, s.scanZoneSize);
  zone.AddComponent<HzTriggerPoint>();
  BuildPoint(world, man, Names::PositivePoint, s.positivePointPosition, s.positivePoleStart,
             ElectroPoleController::Type::Positive, s);
  BuildPoint(world, man, Names::NegativePoint, s.negativePointPosition, s.negativePoleStart,
             ElectroPoleController::Type::Negative, s);

  auto& scanner = BuildScanner(world, root, input, s);

  // The tool carries the poles until they come loose.
  GameObject& tool = Child(world, root, "GroundingTool");
  // The pole stage fires the intro, while the charge stage fires the light and button triggers and
  // feeds the battery motion.
  auto& toolAnimator = tool.AddComponent<engine::Animator>(TriggerController(
      "Tool",
      {std::string(ElectroPoleStageController::Intro), std::string(ElectricityExchangeStageController::Light1),
       std::string(ElectricityExchangeStageController::Button)},
      s.clipLength, {std::string(ElectricityExchangeStageController::BatteryMotion)}));
  // The ids 0 and 1 must differ, since each pick collider names its pole by id alone.
  const PoleObjects positive = BuildPole(world, tool, input, camera, Names::PositivePole, s.positivePoleStart,
                                         ElectroPoleController::Type::Positive, 0, s);
  const PoleObjects negative = BuildPole(world, tool, input, camera, Names::NegativePole, s.negativePoleStart,
                                         ElectroPoleController::Type::Negative, 1, s);

  // The charge button and its display.
  GameObject& buttonObject = ChildAt(world, root, Names::ChargeButton, s.buttonPosition);
  buttonObject.AddComponent<engine::MeshRenderer>().mesh = "ChargeButton";
  auto& buttonIntro =
      buttonObject.AddComponent<engine::Animator>(TriggerController("ChargeButton", {"Intro"}, s.clipLength));
  // The press has its own animator on a child, so taps play on the cap without disturbing the
  // intro on the button itself.
  auto& buttonPress = Child(world, buttonObject, "ButtonCap")
                          .AddComponent<engine::Animator>(TriggerController("ButtonCap", {"Press"}, s.clipLength));
  GameObject& display = ChildAt(world, root, Names::ChargeDisplay, s.displayPosition);
  // Stays hidden until the charge stage's InitializeScene shows it, after that has set the fill to
  // zero.
  display.SetActive(false);
  auto& displayAnimator =
      display.AddComponent<engine::Animator>(TriggerController("ChargeDisplay", {"On", "Off"}, s.clipLength));
  auto& displayFill = FillSprite(Child(world, display, "ChargeFill"), "ChargeFill", 0.0f);

  // The three scenes and the flow.
  auto& scan = Child(world, root, "ScanStage").AddComponent<ElectricityScanStageController>();
  scan._hzMachineController = &scanner;
  scan._hzMachineBehaviourController = scanner._behaviourController;

  auto& poleMaster = Child(world, root, "PoleMaster").AddComponent<ElectropoleMasterController>();
  // The master takes the pole controllers, while the pole stage below takes their transforms. The
  // positive pole is the left one in both, matching its negative x in the layout.
  poleMaster._leftPole = positive.pole;
  poleMaster._rightPole = negative.pole;
  poleMaster.buttonTransform = &buttonObject.transform();
  // Both pole components get the root as the loose parent, so a pole moved there no longer rides
  // on the tool's animation.
  poleMaster._looseParent = &root.transform();
  auto& poles = Child(world, root, "PoleStage").AddComponent<ElectroPoleStageController>();
  Common::Tune(poles, s.poleStage);
  poles._manAnimator = &manAnimator;
  poles._toolAnimator = &toolAnimator;
  poles.electropoleMasterController = &poleMaster;
  poles._leftArrowArrow = positive.arrow;
  poles._rightArrow = negative.arrow;
  poles._leftPole = &positive.pole->transform();
  poles._rightPole = &negative.pole->transform();
  poles._looseParent = &root.transform();

  auto& charge = Child(world, root, "ChargeStage").AddComponent<ElectricityExchangeStageController>();
  Common::Tune(charge, s.exchange);
  charge._inputHandler = &input;
  charge._manAnimator = &manAnimator;
  charge._toolAnimator = &toolAnimator;
  // Two different animators: _button plays the intro once when the scene starts, and
  // buttonAnimator plays a press for each accepted tap.
  charge._button = &buttonIntro;
  charge.buttonAnimator = &buttonPress;
  charge.fillUIObject = &display;
  charge.fillUIAnimator = &displayAnimator;
  charge.fillUISpriteRenderer = &displayFill;

  // Every level plays this one scene; each level's variant object only marks it.
  for (const ElectricityGroundingLevelSettings& level : s.levels)
    Child(world, root, Common::VariantObjectName(level.id));

  // Built last because it refers to all three stages. The manager and the master point at each
  // other, so that the manager can reach the flow and the flow can report back.
  auto& master = Child(world, root, "MasterController").AddComponent<MasterController>();
  Common::Tune(master, s.master);
  master._cameraAnimator = &cameraAnimator;
  master._manAnimator = &manAnimator;
  master.miniGameManager = &manager;
  master._electricityScanStageController = &scan;
  master._electropoleStageController = &poles;
  master._electricityExchangeStageController = &charge;
  manager._masterController = &master;
  return root;
}

// Takes the settings by value and moves them into the template, so the caller's copy need not
// outlive the call.
engine::Prefab ElectricityGroundingTemplate(ElectricityGroundingSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::ElectricityGrounding, &BuildElectricityGrounding, std::move(settings));
}

}  // namespace MiniGames::ElectricityGrounding_Minigame
