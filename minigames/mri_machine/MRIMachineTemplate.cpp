/*
 * Builds the MRI scene from its settings: camera, swipe area, props, controller and level entries.
 * BuildMRIMachine creates the shared objects first, then links them into the controller, then adds
 * a Level with its own metal objects and body parts for each settings entry. The helpers above it
 * make the animator controllers and fill the managers' lists. State names come from the constants
 * the running code plays, so the two sides stay matched.
 */
#include "minigames/mri_machine/MRIMachineTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/mri_machine/CollectableBehaviour.h"
#include "minigames/mri_machine/CollectableManager.h"
#include "minigames/mri_machine/Controller.h"
#include "minigames/mri_machine/Level.h"
#include "minigames/mri_machine/MRIMachineMiniGameManager.h"
#include "minigames/mri_machine/StretcherMovement.h"
#include "minigames/mri_machine/TapBehaviour.h"
#include "minigames/mri_machine/TapManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::MRIMachine_Minigame {

using namespace MRIMachineScripts;
namespace Names = MRIMachineNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::MRIMachine, Names::Root, Names::Camera};
using Common::ChildAt;
using Common::TriggeredStates;
using engine::GameObject;

// Supplies the suffix for indicator and tap zone names, such as BodyPart_Head. The switch has no
// default, which lets a compiler warn when a new enumerator is not handled.
std::string_view BodyPartName(BodyPart part) {
  switch (part) {
    case BodyPart::LeftArm:
      return "LeftArm";
    case BodyPart::LeftLeg:
      return "LeftLeg";
    case BodyPart::RightArm:
      return "RightArm";
    case BodyPart::RightLeg:
      return "RightLeg";
    case BodyPart::Head:
      return "Head";
  }
  // Reached only by a value outside the cases; the empty name would leave an object with just its
  // prefix.
  return {};
}

namespace {

// Drives the patient's clips independently of the bodyParts setting, so a part left out of the
// layout still has its state. A new body part must be added here as well.
constexpr BodyPart AllParts[] = {BodyPart::LeftArm, BodyPart::LeftLeg, BodyPart::RightArm, BodyPart::RightLeg,
                                 BodyPart::Head};

// Uses the one name for both the object and its mesh, so renaming a prop also changes the mesh it
// asks for.
GameObject& Prop(engine::World& world, GameObject& parent, std::string_view name, engine::Vector3 position) {
  GameObject& object = ChildAt(world, parent, name, position);
  object.AddComponent<engine::MeshRenderer>().mesh = std::string(name);
  return object;
}

// The camera rests in its intro until the flow moves it on.
std::shared_ptr<engine::AnimatorController> CameraController(const MRIMachineSettings& s) {
  // The default intro length of 2 s equals the controller's _camAnimTime, so the metal objects
  // open to taps as the intro ends. Change the two together.
  auto controller = TriggeredStates("MRICamera", {{"CameraIntro", s.cameraIntroClipLength},
                                                  {std::string(Controller::CameraStage2), s.cameraClipLength},
                                                  {std::string(Controller::CameraStage3), s.cameraClipLength}});
  controller->SetDefaultState("CameraIntro");
  return controller;
}

std::shared_ptr<engine::AnimatorController> PatientController(const MRIMachineSettings& s) {
  std::vector<Common::NamedClip> clips{{std::string(Controller::PatientStage2Start), s.patientClipLength},
                                       {std::string(Controller::PatientFinalStage), s.patientClipLength}};
  // Adds one state per body part, named by PatientStateOf, to the two fixed stage states.
  for (BodyPart part : AllParts) clips.push_back({std::string(PatientStateOf(part)), s.patientClipLength});
  auto controller = TriggeredStates("MRIPatient", clips);
  const std::string breathe(Controller::PatientBreathe);
  // Added apart from the other clips because it needs a looping state: the patient keeps breathing
  // for as long as the player takes to tap.
  controller->AddClip(Common::Clip(breathe, s.breatheClipLength)).AddState(Common::LoopState(breathe, breathe));
  return controller;
}

// Creates the level's metal objects under a new manager and lists each one there. The length of
// that list becomes the number of finds needed, so the first default entry, with five objects,
// takes five taps.
CollectableManager& BuildMetalObjects(engine::World& world, GameObject& level, const MRIMachineLevelSettings& data,
                                      const MRIMachineSettings& s) {
  auto& manager = Child(world, level, "CollectableManager").AddComponent<CollectableManager>();
  // One controller is shared by the level's objects, while each gets its own Animator and so plays
  // its way out alone.
  auto outController =
      TriggeredStates("MetalObject", {{std::string(CollectableBehaviour::OutState), s.objectOutClipLength}});
  for (const MRIMetalObject& metal : data.metalObjects) {
    GameObject& object =
        ChildAt(world, manager.gameObject(), std::string(Names::MetalPrefix) + metal.name, metal.position);
    // Layer 10 is in the camera's event mask, (1 << 9) | (1 << 10) = 1536. The swipe area uses the
    // other bit, so moving either layer means changing the mask too.
    object.SetLayer(MRIMachineSettings::TapLayer);
    object.AddComponent<engine::MeshRenderer>().mesh = metal.name;
    auto& item = object.AddComponent<CollectableBehaviour>();
    auto& collider = Common::SolidBox(object, s.metalTapSize);
    collider.SetEnabled(false);  // tappable once the first stage starts
    item._collider = &collider;
    item._animator = &object.AddComponent<engine::Animator>(outController);
    manager._collectableList.emplace_back(&item);
  }
  return manager;
}

// Makes two sibling objects per body part at the same position: an indicator that is only seen,
// and a zone whose collider takes the tap.
TapManager& BuildBodyParts(engine::World& world, GameObject& level, const MRIMachineSettings& s) {
  auto& manager = Child(world, level, Names::TapManager).AddComponent<TapManager>();
  auto pulse = TriggeredStates("Indicator", {}, s.indicatorPulseLength);
  for (const MRIBodyPart& data : s.bodyParts) {
    const std::string name(BodyPartName(data.part));
    GameObject& indicator =
        ChildAt(world, manager.gameObject(), std::string(Names::IndicatorPrefix) + name, data.position);
    indicator.AddComponent<engine::MeshRenderer>().mesh = "TapIndicator";
    auto& indicatorAnimator = indicator.AddComponent<engine::Animator>(pulse);

    GameObject& zone = ChildAt(world, manager.gameObject(), std::string(Names::BodyPartPrefix) + name, data.position);
    zone.SetLayer(MRIMachineSettings::TapLayer);
    auto& part = zone.AddComponent<TapBehaviour>();
    part._collider = &Common::SolidBox(zone, s.bodyPartTapSize);
    // Links the zone to the mark drawn over it, since the animator sits on the sibling and not on
    // the zone itself.
    part._indicatorAnimator = &indicatorAnimator;
    part._bodyPart = data.part;
    manager._tapList.emplace_back(&part);

    // Stored by body part rather than by list position, so the order of the bodyParts setting does
    // not matter here.
    manager.IndicatorOf(data.part) = &indicator;
  }
  manager.gameObject().SetActive(false);  // shown when the second stage takes taps
  return manager;
}

}  // namespace

// Creates the scene under one root and returns that root. Components refer to each other through
// weak links, so each must exist before it is assigned below.
GameObject& BuildMRIMachine(engine::World& world, const MRIMachineSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<MRIMachineMiniGameManager>(world, Opening, s);
  auto& camAnim = camera.gameObject().AddComponent<engine::Animator>(CameraController(s));
  auto& swipe = Common::TouchArea(world, camera.gameObject(), Names::SwipeArea, s.swipeArea);
  swipe.gameObject().SetActive(false);  // the stretcher stage shows it
  auto& canvas = Common::GameCanvas(world, root, "MRIMachineCanvas");

  Prop(world, root, "MRIScanner", s.machinePosition);
  GameObject& stretcherObject = Prop(world, root, "Stretcher", s.stretcherPosition);
  auto& stretcher = stretcherObject.AddComponent<StretcherMovement>();
  Common::Tune(stretcher, s.stretcher);
  GameObject& patient = Prop(world, root, Names::Patient, s.patientPosition);
  auto& patientAnim = patient.AddComponent<engine::Animator>(PatientController(s));
  GameObject& doctor = Prop(world, root, "Doctor", s.doctorPosition);
  auto& doctorAnim = doctor.AddComponent<engine::Animator>(
      TriggeredStates("MRIDoctor", {{std::string(Controller::DoctorOutro), s.doctorClipLength}}));
  GameObject& hand = Prop(world, root, Names::TutorialHand, s.tutorialHandPosition);
  // Starts hidden; the controller passes it to the stretcher when the third stage begins.
  hand.SetActive(false);

  auto& controller = Child(world, root, "Controller").AddComponent<Controller>();
  Common::Tune(controller, s.controller);
  manager._controller = &controller;
  controller._gameCamera = &camera;
  controller._gameCanvas = &canvas;
  controller._stretcher = &stretcher;
  controller._camAnim = &camAnim;
  controller._patientAnim = &patientAnim;
  controller._doctorAnim = &doctorAnim;
  controller._tutorialHand = &hand;
  // The same touch area is linked twice: as an object to switch on, and below as the handler given
  // to the stretcher.
  controller._input = &swipe.gameObject();
  controller._inputHandler = &swipe;

  // Building goes on after the error, leaving the controller's level list empty; its Initialize
  // then logs its own error and returns.
  if (s.levels.empty()) engine::Debug::LogError("MRIMachine template: no level entries; the game cannot start");
  GameObject& levels = Child(world, root, Names::Levels);
  for (std::size_t i = 0; i < s.levels.size(); ++i) {
    const MRIMachineLevelSettings& data = s.levels[i];
    GameObject& levelObject = Child(world, levels, Common::VariantObjectName(data.id));
    auto& level = levelObject.AddComponent<Level>();
    // Metal objects come from this entry's data, whereas body parts come from the common settings,
    // so each level gets its own copy of the same layout.
    level._collectableManager = &BuildMetalObjects(world, levelObject, data, s);
    level._tapManager = &BuildBodyParts(world, levelObject, s);
    // Order matters: the controller plays the front of this list, which is the first settings
    // entry.
    controller._levels.emplace_back(&level);
    // Only the first entry is ever played; the others stay in the scene unseen.
    if (i > 0) levelObject.SetActive(false);
  }
  return root;
}

// Takes the settings by value and moves them on with the builder, so the caller's own copy can
// change or go away afterwards.
engine::Prefab MRIMachineTemplate(MRIMachineSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::MRIMachine, &BuildMRIMachine, std::move(settings));
}

}  // namespace MiniGames::MRIMachine_Minigame
