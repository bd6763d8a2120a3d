/*
 * Assembles the hand washing scene in code and wires its components to each other.
 * BuildHandCleaning makes the root, the camera and the inputs, then the patient's hands, then the
 * soap, water and glove stages in the order they play. BuildPatient has to run before the stage
 * builders, because it returns the Patient whose parts BuildSoap and BuildWater hand on to their
 * stages. Cleaning is painting: surfaces start in skin colour, grime or foam colour goes over
 * them, and brushes in skin colour bring them back while counters follow what is left.
 */
#include "minigames/hand_cleaning/HandCleaningTemplate.h"

#include <string>
#include <utility>

#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/PaintedOver.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/hand_cleaning/HandCleaningChain.h"
#include "minigames/hand_cleaning/HandCleaning_DirtObject.h"
#include "minigames/hand_cleaning/HandCleaning_GloveStage.h"
#include "minigames/hand_cleaning/HandCleaning_Hands.h"
#include "minigames/hand_cleaning/HandCleaning_SoapHand.h"
#include "minigames/hand_cleaning/HandCleaning_SoapStage.h"
#include "minigames/hand_cleaning/HandCleaning_TapTap.h"
#include "minigames/hand_cleaning/HandCleaning_WaterStage.h"
#include "minigames/stage_based/StageScene.h"
#include "minigames/stage_based/TriggerStates.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::HandCleaning {

namespace Names = HandCleaningNames;
using Common::Child;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::HandWash, Names::Root, Names::Camera};
using StageBased::TriggerStates;

namespace {

// A painted texture lying flat on the hands.
engine::paint::PaintSurface& FlatSurface(engine::World& world, GameObject& parent, std::string_view name,
                                         Vector3 localPosition, engine::Vector2 size, int texelsX, int texelsY,
                                         const HandCleaningSettings& s) {
  GameObject& object = Child(world, parent, name, localPosition);
  // A quarter turn about x lays the texture flat, so size.x runs along the parent's x and size.y
  // along its z.
  object.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto& surface = object.AddComponent<engine::paint::PaintSurface>();
  surface.size = size;
  surface.width = texelsX;
  surface.height = texelsY;
  // Must be the colour CleaningBrush paints with, so that a cleaned texel matches the reference
  // its counter took.
  surface.baseColor = s.skinColor;
  return surface;
}

// Counts what is still dirty: the counter takes the clean texture first, then the grime is painted.
engine::paint::ChangeCounter& DirtCounter(engine::World& world, GameObject& parent, std::string_view name,
                                          engine::paint::PaintSurface& surface, engine::Color grime) {
  auto& counter = Child(world, parent, name).AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  auto& paint = surface.gameObject().AddComponent<Common::PaintedOver>();
  paint._surface = &surface;
  paint._color = grime;
  return counter;
}

// Cleans by painting skin colour, the surfaces' base colour, over grime or foam. One brush can
// serve several surfaces, as the water's does with the foam on both hands.
engine::paint::PaintBrush& CleaningBrush(GameObject& object, float radius, float reach,
                                         const std::vector<engine::paint::PaintSurface*>& surfaces,
                                         const HandCleaningSettings& s) {
  auto& brush = object.AddComponent<engine::paint::PaintBrush>();
  brush.radius = radius;
  brush.reach = reach;
  brush.color = s.skinColor;
  for (auto* surface : surfaces) brush.surfaces.push_back(surface);
  return brush;
}

// What the stage builders need from the patient's hands. The pointers are borrowed from components
// that live on scene objects and serve only during the build. The grime is a single sheet across
// both hands, while each hand has foam of its own.
struct Patient {
  HandCleaning_Hands* hands;
  engine::Animator* left;
  engine::Animator* right;
  engine::paint::PaintSurface* dirt;
  engine::paint::PaintSurface* leftFoam;
  engine::paint::PaintSurface* rightFoam;
  std::vector<engine::Weak<HandCleaning_DirtObject>> spots;
};

Patient BuildPatient(engine::World& world, GameObject& root, HandCleaning_JoystickInputWater& input,
                     const HandCleaningSettings& s) {
  Patient p{};
  GameObject& handsObject = Child(world, root, Names::Hands);
  auto& hands = handsObject.AddComponent<HandCleaning_Hands>();
  Common::Tune(hands, s.hands);
  hands._input = &input;
  // Both targets are the object's own transform and have to stay so: Init reads the rest pose from
  // them, but HandCleaning_Hands::Update moves transform().
  hands._movingObject = &handsObject.transform();
  hands._rotatingObject = &handsObject.transform();
  auto& water = Child(world, handsObject, "DirtyWater").AddComponent<engine::ParticleSystem>();
  // The hands start and stop this effect themselves: SelectHand plays it and ReleaseHand stops it,
  // and looping keeps it going however long the touch lasts.
  water.main.playOnAwake = false;
  water.main.loop = true;
  hands._dirtyWater = &water;
  p.hands = &hands;

  auto handController = TriggerStates("PatientHand", {{"Next", "Next"}, {"Exit", "Exit"}});
  GameObject& left = Child(world, handsObject, "LeftHand", {-s.handSpacing, 0, 0});
  left.AddComponent<engine::MeshRenderer>().mesh = "LeftHand";
  p.left = &left.AddComponent<engine::Animator>(handController);
  GameObject& right = Child(world, handsObject, "RightHand", {s.handSpacing, 0, 0});
  right.AddComponent<engine::MeshRenderer>().mesh = "RightHand";
  p.right = &right.AddComponent<engine::Animator>(handController);

  // The sheet reaches from the left hand's outer edge to the right hand's: twice the spacing,
  // which is the distance between the centres, plus half a hand at either end. Texels grow with
  // the width to keep their density. With spacing 0.5, hand width 0.5 and 64 texels a hand, it is
  // 1.5 wide and gets 64 * 1.5 / 0.5 = 192 texels. The hand width must not be zero, and the cast
  // drops a fraction.
  const engine::Vector2 both{2 * s.handSpacing + s.handSize.x, s.handSize.y};
  const int bothTexels = static_cast<int>(static_cast<float>(s.handTexelsX) * both.x / s.handSize.x);
  p.dirt =
      &FlatSurface(world, handsObject, Names::HandsDirt, {0, s.paintHeight, 0}, both, bothTexels, s.handTexelsY, s);
  p.leftFoam =
      &FlatSurface(world, left, Names::LeftFoam, {0, s.paintHeight, 0}, s.handSize, s.handTexelsX, s.handTexelsY, s);
  p.rightFoam =
      &FlatSurface(world, right, Names::RightFoam, {0, s.paintHeight, 0}, s.handSize, s.handTexelsX, s.handTexelsY, s);

  auto dirtController = TriggerStates("Dirt", {{"Destroy", "Destroy"}, {"Pour", "Pour"}});
  for (std::size_t i = 0; i < s.dirtSpots.size(); ++i) {
    // Spots are given in the plane of the hands, so the second coordinate becomes local z.
    const engine::Vector2 at = s.dirtSpots[i];
    GameObject& spot =
        Child(world, handsObject, std::string(Names::DirtPrefix) + std::to_string(i), {at.x, s.paintHeight, at.y});
    // The layer has to equal HandCleaning_DirtDestroyer::DirtLayer, or the water stream leaves the
    // spot alone. The soap's trigger does not look at the layer.
    spot.SetLayer(s.dirtLayer);
    Common::BoxTrigger(spot, s.dirtSize);
    spot.AddComponent<engine::Animator>(dirtController);
    p.spots.push_back(&spot.AddComponent<HandCleaning_DirtObject>());
  }
  return p;
}

HandCleaning_SoapStage& BuildSoap(engine::World& world, GameObject& root, GameObject& stages, Patient& patient,
                                  HandCleaning_JoystickInput& input, const HandCleaningSettings& s) {
  auto& stage = Child(world, stages, "SoapStage").AddComponent<HandCleaning_SoapStage>();
  Common::Tune(stage, s.soap);
  stage._leftHandAnimator = patient.left;
  stage._rightHandAnimator = patient.right;
  stage._dirts = patient.spots;
  stage._counter = &DirtCounter(world, stage.gameObject(), "DirtCounter", *patient.dirt, s.grimeColor);

  // The soap hand and its working place share this parent, so SelectHand can take the place's
  // local position as the hand's target without converting it. Turning the parent turns the plane
  // the joystick steers in.
  GameObject& place = Child(world, root, "SoapHandPlace");
  place.transform().SetLocalEulerAngles(s.soapPlaceAngles);
  GameObject& handObject = Child(world, place, Names::SoapHand, s.soapHandRest);
  handObject.AddComponent<engine::MeshRenderer>().mesh = "SoapHand";
  auto& hand = handObject.AddComponent<HandCleaning_SoapHand>();
  Common::Tune(hand, s.soapHand);
  hand._input = &input;
  hand._movingObject = &handObject.transform();
  hand._rotatingObject = &handObject.transform();
  hand._initialTransform = &Child(world, place, "WorkingPlace", s.workingPlace).transform();
  GameObject& soap = Child(world, handObject, Names::Soap);
  // The soap cleans in two separate ways: its trigger washes dirt spots, and its brush paints away
  // the grime sheet. Unless a release ends the stage early, both have to have gone far enough.
  Common::KinematicTrigger<engine::BoxCollider>(soap).size = s.soapSize;
  soap.AddComponent<HandCleaning_SoapCollision>();
  CleaningBrush(soap, s.soapBrushRadius, s.soapBrushReach, {patient.dirt}, s);
  stage._soapHand = &hand;

  GameObject& dispenser = Child(world, root, Names::Dispenser, s.dispenserPosition);
  dispenser.AddComponent<engine::MeshRenderer>().mesh = "SoapDispenser";
  stage._ejectSoapAnimator = &dispenser.AddComponent<engine::Animator>(TriggerStates("Dispenser", {{"Next", "Next"}}));
  StageBased::ClosedUntilStart(stage, {&place});
  return stage;
}

HandCleaning_WaterStage& BuildWater(engine::World& world, GameObject& root, GameObject& stages, Patient& patient,
                                    const HandCleaningSettings& s) {
  auto& stage = Child(world, stages, "WaterStage").AddComponent<HandCleaning_WaterStage>();
  Common::Tune(stage, s.water);
  stage._hands = patient.hands;
  stage._exitHands =
      patient.hands->gameObject().AddComponent<engine::Animator>(TriggerStates("Hands", {{"Exit", "Exit"}}));
  // Here foam plays the part of the grime, with a counter per hand, so each hand can be judged by
  // itself.
  stage._leftCounter = &DirtCounter(world, stage.gameObject(), "LeftCounter", *patient.leftFoam, s.foamColor);
  stage._rightCounter = &DirtCounter(world, stage.gameObject(), "RightCounter", *patient.rightFoam, s.foamColor);

  GameObject& stream = Child(world, root, Names::Water, s.waterPosition);
  // The stream hangs under the root, not under the hands, so the hands are steered through it. Its
  // one brush rinses both foam surfaces.
  stage._painter = &CleaningBrush(stream, s.waterRadius, s.waterReach, {patient.leftFoam, patient.rightFoam}, s);
  auto& foam = Child(world, stream, "SoapFoam").AddComponent<engine::ParticleSystem>();
  foam.main.playOnAwake = false;
  stage._soapParticle = &foam;
  // Dirt that comes under the water runs off with it.
  Common::KinematicTrigger<engine::BoxCollider>(stream).size = s.dirtDestroyerSize;
  stream.AddComponent<HandCleaning_DirtDestroyer>();
  StageBased::ClosedUntilStart(stage, {&stream});
  return stage;
}

HandCleaning_GloveStage& BuildGloves(engine::World& world, GameObject& root, GameObject& stages,
                                     HandCleaning_JoystickInput& input, engine::Animator& camera,
                                     const HandCleaningSettings& s) {
  auto& stage = Child(world, stages, "GloveStage").AddComponent<HandCleaning_GloveStage>();
  Common::Tune(stage, s.glove);
  stage._cameraAnimator = &camera;

  GameObject& gloves = Child(world, root, Names::Gloves, s.glovesPosition);
  gloves.AddComponent<engine::MeshRenderer>().mesh = "Gloves";
  // WindUp comes from the tap bar's InitBar and Complete from the tap that fills it. In between,
  // SetFillValue writes the bar's fill into MotionTime, so the gloves follow the bar up and down.
  auto& glovesAnimator = gloves.AddComponent<engine::Animator>(
      TriggerStates("Gloves", {{"WindUp", "WindUp"}, {"Complete", "Complete"}}, {"MotionTime"}));

  const Common::FillBarObjects bar = Common::FillBar(world, root, Names::TapBar, s.tapBarPosition, "TapBarFill");
  bar.parent->transform().SetLocalScale(engine::Vector3(1.0f));
  auto& taptap = bar.parent->AddComponent<HandCleaning_TapTap>();
  Common::Tune(taptap, s.tapTap);
  // The soap's input is used again. By this stage the soap hand has unsubscribed in its Dispose,
  // so a tap no longer moves it.
  taptap._input = &input;
  taptap._fillImage = bar.fill;
  taptap._controlledAnim = &glovesAnimator;
  taptap._taptapAnimator = &bar.parent->AddComponent<engine::Animator>(TriggerStates("TapBar", {{"Exit", "Exit"}}));
  stage._taptap = &taptap;
  // The gloves and the bar are closed below and opened by StartStage after openObjectsDelay, so
  // they appear a moment into the stage.
  stage._objectsToBeOpened = {&gloves, bar.parent};
  gloves.SetActive(false);
  bar.parent->SetActive(false);
  return stage;
}

}  // namespace

GameObject& BuildHandCleaning(engine::World& world, const HandCleaningSettings& s) {
  const auto [manager, root, camera] = StageBased::StageRoot<HandCleaning_MinigameManager>(world, Opening, s);
  GameObject& cameraObject = camera.gameObject();
  cameraObject.transform().SetLocalEulerAngles(s.cameraAngles);
  auto& cameraAnimator =
      cameraObject.AddComponent<engine::Animator>(TriggerStates("HandCleaningCamera", {{"ThirdStage", "ThirdStage"}}));
  GameObject& touchArea = Common::TouchAreaObject(world, cameraObject, Names::TouchArea, s.touchArea);
  // Both inputs sit on the same touch area. The soap hand and the patient's hands each listen to a
  // different one, and only between their Init and Dispose.
  auto& soapInput = touchArea.AddComponent<HandCleaning_JoystickInput>();
  auto& waterInput = touchArea.AddComponent<HandCleaning_JoystickInputWater>();

  auto& gameplay = Child(world, root, "Gameplay").AddComponent<HandCleaning_Gameplay>();
  manager._gameplay = &gameplay;
  for (const HandCleaningLevelSettings& variant : s.levels)
    gameplay._levelsList.push_back(
        &Child(world, gameplay.gameObject(), Common::VariantObjectName(variant.id)).AddComponent<HandCleaning_Level>());
  // Without variants there is no level to hold stages, so the tree ends with the root, camera,
  // inputs and gameplay object.
  if (gameplay._levelsList.empty()) return root;
  // The cast holds because the loop above adds nothing but HandCleaning_Level components to the
  // list.
  auto& level = static_cast<HandCleaning_Level&>(*gameplay._levelsList.front().Get());
  level._camAnimator = &cameraAnimator;

  Patient patient = BuildPatient(world, root, waterInput, s);
  GameObject& stages = level.gameObject();
  level._stages.push_back(&BuildSoap(world, root, stages, patient, soapInput, s));
  level._stages.push_back(&BuildWater(world, root, stages, patient, s));
  level._stages.push_back(&BuildGloves(world, root, stages, soapInput, cameraAnimator, s));
  return root;
}

engine::Prefab HandCleaningTemplate(HandCleaningSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::HandWash, &BuildHandCleaning, std::move(settings));
}

}  // namespace MiniGames::HandCleaning
