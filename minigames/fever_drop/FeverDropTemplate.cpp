/*
 * Assembles the FeverDrop scene in code and wires its components together. BuildFeverDrop makes
 * the root, camera, touch area and inputs, then the patient, then the level objects, and last the
 * three stages with their tools under the first level. Each builder receives what earlier steps
 * made, so the patient and the inputs must exist before any stage. The patient is shared: the cold
 * bag paints her skin, the thermometer's tip gets her face animator, and the pill stage gets her
 * body and mouth animators.
 */
#include "minigames/fever_drop/FeverDropTemplate.h"

#include <string>
#include <utility>

#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/fever_drop/ColdPress_Stage.h"
#include "minigames/fever_drop/FeverDropChain.h"
#include "minigames/fever_drop/FeverDrop_Bag.h"
#include "minigames/fever_drop/FeverDrop_ThermoController.h"
#include "minigames/fever_drop/Measure_Stage.h"
#include "minigames/fever_drop/Measure_ThermoCollision.h"
#include "minigames/fever_drop/PillStage_DoctorHand.h"
#include "minigames/fever_drop/PillStage_Input.h"
#include "minigames/fever_drop/PillStage_PillController.h"
#include "minigames/fever_drop/PillStage_Pourer.h"
#include "minigames/fever_drop/Pill_Stage.h"
#include "minigames/stage_based/CameraRotator.h"
#include "minigames/stage_based/StageScene.h"
#include "minigames/stage_based/TriggerStates.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::FeverDrop {

namespace Names = FeverDropNames;
using Common::Child;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::FeverDrop, Names::Root, Names::Camera};
using StageBased::TriggerStates;

namespace {

// A static trigger on a layer: what a moving tool's trigger recognises.
void LayerTrigger(GameObject& object, Vector3 size, int layer) {
  object.SetLayer(layer);
  Common::BoxTrigger(object, size);
}

// Carries the patient's parts from BuildPatient to the stage builders. The components belong to
// the scene's objects, so the raw pointers are for use while building; sweat already holds weak
// references because its vector is copied whole into the cold press stage.
struct Patient {
  engine::Animator* body;
  engine::Animator* face;
  engine::Animator* mouth;
  engine::paint::PaintSurface* skin;
  std::vector<engine::Weak<engine::ParticleSystem>> sweat;
};

Patient BuildPatient(engine::World& world, GameObject& root, const FeverDropSettings& s) {
  Patient p{};
  GameObject& body = Child(world, root, Names::Body, s.facePosition + Vector3{0, -0.8f, 0.2f});
  body.AddComponent<engine::MeshRenderer>().mesh = "WomanBody";
  // Answers to the same two triggers as the mouth rig below, so the pill stage, which gets both
  // animators, can drive them alike; only the states differ.
  p.body = &body.AddComponent<engine::Animator>(
      TriggerStates("WomanBody", {{"LastStage", "OpenWide"}, {"Final_Happy", "Happy"}}));

  GameObject& face = Child(world, root, Names::Face, s.facePosition);
  face.AddComponent<engine::MeshRenderer>().mesh = "WomanFace";
  p.face = &face.AddComponent<engine::Animator>(TriggerStates(
      "WomanFace",
      {{"OpenMouth", "MouthOpen"}, {"LeftEyeHit", "LeftEyeHit"}, {"RightEyeHit", "RightEyeHit"}, {"Reset", "Idle"}}));
  auto& skin = face.AddComponent<engine::paint::PaintSurface>();
  skin.size = s.faceSize;
  // The wipe threshold is counted in texels, so it depends on this resolution: 32 per side gives
  // 1024 texels, and the default threshold of 500 is just under half of them. Changing faceTexels
  // alone changes how much of the face must be wiped.
  skin.width = skin.height = s.faceTexels;
  skin.baseColor = s.skinColor;
  p.skin = &skin;
  for (float side : {-1.0f, 1.0f}) {
    auto& sweat = Child(world, face, "Sweat", {0.3f * side, 0.25f, -0.05f}).AddComponent<engine::ParticleSystem>();
    sweat.main.loop = true;
    sweat.emission.rateOverTime = engine::MinMaxCurve(s.sweatRate);
    p.sweat.push_back(&sweat);
  }

  // mouthPosition is measured from the root, but the rig hangs under the face, so the face's
  // position is taken off: (0, -0.3, 2.9) minus (0, 0, 3) gives a local (0, -0.3, -0.1).
  GameObject& mouth = Child(world, face, "MouthRig", s.mouthPosition - s.facePosition);
  p.mouth = &mouth.AddComponent<engine::Animator>(
      TriggerStates("WomanMouth", {{"LastStage", "Open"}, {"Final_Happy", "Smile"}}));
  return p;
}

ColdPress_Stage& BuildColdPress(engine::World& world, GameObject& root, GameObject& stages, const Patient& patient,
                                FeverDrop_BagInput& input, CameraRotator& rotator, const FeverDropSettings& s) {
  GameObject& bagRoot = Child(world, root, Names::Bag, s.bagPosition);
  auto& bag = bagRoot.AddComponent<FeverDrop_Bag>();
  Common::Tune(bag, s.bag);
  bag._input = &input;
  bag._cameraRotator = &rotator;
  GameObject& bagBody = Child(world, bagRoot, Names::BagBody, s.bagRest);
  bagBody.AddComponent<engine::MeshRenderer>().mesh = "ColdBag";
  // The bag controls the body and not the root; the animator sits on that body and the spray and
  // brush hang below it, so they follow whatever moves it.
  bag._controllerObject = &bagBody.transform();
  bag._handAnimator = &bagBody.AddComponent<engine::Animator>(TriggerStates("BagHand", {{"Exit", "Exit"}}));
  auto& spray = Child(world, bagBody, "ColdSpray").AddComponent<engine::ParticleSystem>();
  spray.main.playOnAwake = false;
  spray.main.loop = true;
  bag._tssParticle = &spray;
  // With the defaults the brush rests at z 2.5 + 0.15 = 2.65, which is 0.35 short of the face at z
  // 3 and outside the 0.12 reach, so the bag has to come closer before it can paint.
  GameObject& painter = Child(world, bagBody, "Painter", {0, 0, s.brushAhead});
  auto& brush = painter.AddComponent<engine::paint::PaintBrush>();
  brush.radius = s.brushRadius;
  brush.reach = s.brushReach;
  brush.color = s.wipedColor;
  brush.surfaces.push_back(patient.skin);
  painter.SetActive(false);
  bag._painter = &painter;

  auto& stage = Child(world, stages, "ColdPress").AddComponent<ColdPress_Stage>();
  Common::Tune(stage, s.coldPress);
  stage._hand = &bag;
  auto& counter = Child(world, stage.gameObject(), "WipeCounter").AddComponent<engine::paint::ChangeCounter>();
  // Must watch the same surface the brush paints, or wiping would not raise the count and the
  // stage could not end.
  counter.surface = patient.skin;
  stage._painterCounter = &counter;
  stage._sweatParticle = patient.sweat;
  StageBased::ClosedUntilStart(stage, {&bagRoot});
  return stage;
}

Measure_Stage& BuildMeasure(engine::World& world, GameObject& root, GameObject& stages, const Patient& patient,
                            Measure_InputManager& input, const FeverDropSettings& s) {
  auto& stage = Child(world, stages, "Measure").AddComponent<Measure_Stage>();
  Common::Tune(stage, s.measure);

  // The targets of the tip: her mouth and eyes, there only while she is measured.
  GameObject& targets = Child(world, root, "MeasureTargets");
  // The target layers come from the tip's own settings, the same ones tuned into the collision
  // component below, so target and detector cannot disagree.
  LayerTrigger(Child(world, targets, Names::Mouth, s.mouthPosition), s.mouthSize, s.tip.mouthLayer);
  const Vector3 leftEye = s.mouthPosition + Vector3{-s.eyeOffset.x, s.eyeOffset.y, s.eyeOffset.z};
  const Vector3 rightEye = s.mouthPosition + s.eyeOffset;
  LayerTrigger(Child(world, targets, "LeftEye", leftEye), s.eyeSize, s.tip.leftEyeLayer);
  LayerTrigger(Child(world, targets, "RightEye", rightEye), s.eyeSize, s.tip.rightEyeLayer);

  // The thermometer slides to its place's origin once the measurement is done.
  GameObject& place = Child(world, root, "ThermometerPlace", s.thermometerPosition);
  GameObject& thermoRoot = Child(world, place, Names::Thermometer, s.thermometerOffset);
  auto& thermometer = thermoRoot.AddComponent<FeverDrop_ThermoController>();
  Common::Tune(thermometer, s.thermometer);
  thermometer._input = &input;
  GameObject& body = Child(world, thermoRoot, Names::ThermoBody, s.thermometerRest);
  body.AddComponent<engine::MeshRenderer>().mesh = "Thermometer";
  thermometer._controllerObject = &body.transform();
  thermometer._thermoAnimator = &body.AddComponent<engine::Animator>(TriggerStates("Thermometer", {{"Exit", "Exit"}}));
  // Hangs from the thermometer's root and not from its body, so the place stays put while the body
  // moves.
  thermometer._thermoCorrectParent = &Child(world, thermoRoot, "ThermoCorrectPlace", s.thermoCorrectPlace).transform();

  GameObject& tip = Child(world, body, Names::ThermoTip, s.tipOffset);
  // The tip is the moving side, so it carries the kinematic body while the targets are static
  // triggers. Its collider starts disabled, so no contact registers before it is enabled.
  auto& collider = Common::KinematicTrigger<engine::BoxCollider>(tip);
  collider.size = s.tipSize;
  collider.SetEnabled(false);
  thermometer._collider = &collider;
  auto& collision = tip.AddComponent<Measure_ThermoCollision>();
  Common::Tune(collision, s.tip);
  collision._womanFaceAnimator = patient.face;
  const Common::FillBarObjects ring = Common::FillBar(world, body, Names::ThermoRing, s.ringOffset, "ThermoRing");
  ring.parent->transform().SetLocalScale(engine::Vector3(1.0f));
  ring.parent->SetActive(false);
  collision._detectorSpriteObject = ring.parent;
  collision._detectorSprite = ring.fill;
  thermometer._collision = &collision;
  stage._thermometer = &thermometer;

  StageBased::ClosedUntilStart(stage, {&targets, &place});
  return stage;
}

Pill_Stage& BuildPills(engine::World& world, GameObject& root, GameObject& stages, const Patient& patient,
                       PillStage_Input& input, const FeverDropSettings& s) {
  auto& stage = Child(world, stages, "Pills").AddComponent<Pill_Stage>();
  Common::Tune(stage, s.pillStage);
  stage._womanBody = patient.body;
  stage._womanMouth = patient.mouth;

  GameObject& targets = Child(world, root, "PillTargets");
  // Moved 0.05 towards the camera, to z 2.85 with the defaults: the plane of the hand and of the
  // miss strip, so a pill falling straight down from the hand can meet either.
  LayerTrigger(Child(world, targets, Names::PillMouth, s.mouthPosition + Vector3{0, 0, -0.05f}), s.pillMouthSize,
               s.pill.mouthLayer);
  LayerTrigger(Child(world, targets, "PillMiss", s.missPosition), s.missSize, s.pill.missLayer);
  GameObject& mouthInside = Child(world, targets, "MouthInside", s.mouthPosition + Vector3{0, 0, 0.05f});

  GameObject& handRoot = Child(world, root, Names::DoctorHand, s.handPosition);
  auto& hand = handRoot.AddComponent<PillStage_DoctorHand>();
  Common::Tune(hand, s.hand);
  hand._input = &input;
  GameObject& handBody = Child(world, handRoot, Names::HandBody, s.handRest);
  handBody.AddComponent<engine::MeshRenderer>().mesh = "DoctorHand";
  hand._controllerObject = &handBody.transform();
  hand._handAnimator = &handBody.AddComponent<engine::Animator>(TriggerStates("PillHand", {{"Exit", "Exit"}}));

  auto& pourer = handRoot.AddComponent<PillStage_Pourer>();
  Common::Tune(pourer, s.pourer);
  pourer._correctMouthPosition = &mouthInside.transform();
  // The spawn point moves with the hand's body, but the pills live under a separate parent, so
  // moving the hand does not drag along pills already falling.
  pourer._initialPositionOfPills = &Child(world, handBody, "PillSpawn").transform();
  GameObject& falling = Child(world, root, "FallingPills");
  pourer._initialParentOfPills = &falling.transform();
  auto pillController = TriggerStates("Pill", {{"Eat", "Eat"}, {"Puff", "Puff"}});
  for (int i = 0; i < s.pillCount; ++i) {
    GameObject& pillObject = Child(world, falling, std::string(Names::PillPrefix) + std::to_string(i));
    pillObject.AddComponent<engine::MeshRenderer>().mesh = "Pill";
    // A kinematic body is not pulled by gravity, so a pill's fall has to be driven from code. Each
    // pill also starts inactive with its box disabled.
    Common::KinematicBody(pillObject);
    auto& box = Common::SolidBox(pillObject, s.pillSize);
    box.SetEnabled(false);
    auto& pill = pillObject.AddComponent<PillStage_PillController>();
    Common::Tune(pill, s.pill);
    pill._collider = &box;
    pill._pillAnimator = &pillObject.AddComponent<engine::Animator>(pillController);
    pillObject.SetActive(false);
    pourer._pills.push_back(&pill);
  }
  hand._pourer = &pourer;
  stage._hand = &hand;
  stage._pourer = &pourer;

  StageBased::ClosedUntilStart(stage, {&targets, &handRoot});
  return stage;
}

}  // namespace

GameObject& BuildFeverDrop(engine::World& world, const FeverDropSettings& s) {
  const auto [manager, root, camera] = StageBased::StageRoot<FeverDrop_MinigameManager>(world, Opening, s);
  const auto [cameraAnimator, rotator] = StageBased::AddTurningCamera(camera, "FeverDropCamera", s.cameraRotator);
  GameObject& cameraObject = camera.gameObject();
  GameObject& touchArea = Common::TouchAreaObject(world, cameraObject, Names::TouchArea, s.touchArea);
  // All three inputs sit on the one touch area, so every stage takes its touches from the same
  // place; each tool is wired only to its own input.
  auto& bagInput = touchArea.AddComponent<FeverDrop_BagInput>();
  auto& measureInput = touchArea.AddComponent<Measure_InputManager>();
  auto& pillInput = touchArea.AddComponent<PillStage_Input>();

  const Patient patient = BuildPatient(world, root, s);

  auto& gameplay = Child(world, root, "Gameplay").AddComponent<FeverDrop_Gameplay>();
  manager._gameplay = &gameplay;
  // One level object per variant; they share the patient and the tools.
  for (const FeverDropLevelSettings& variant : s.levels) {
    auto& level =
        Child(world, gameplay.gameObject(), Common::VariantObjectName(variant.id)).AddComponent<FeverDrop_Level>();
    level._camAnimator = &cameraAnimator;
    gameplay._levelsList.push_back(&level);
  }
  // Without variants the scene still has its camera, touch area and patient, but no tools or
  // stages; front() below must not be called on an empty list.
  if (gameplay._levelsList.empty()) return root;
  // The cast holds because the loop above adds only FeverDrop_Level components. Tools and stages
  // are built once, under this first level.
  auto& level = static_cast<FeverDrop_Level&>(*gameplay._levelsList.front().Get());
  GameObject& stages = level.gameObject();
  // List order is stage order: cold bag, thermometer, pills.
  level._stages.push_back(&BuildColdPress(world, root, stages, patient, bagInput, rotator, s));
  level._stages.push_back(&BuildMeasure(world, root, stages, patient, measureInput, s));
  level._stages.push_back(&BuildPills(world, root, stages, patient, pillInput, s));
  return root;
}

// Takes the settings by value and moves them on with the builder, so the template does not depend
// on the caller's object staying alive.
engine::Prefab FeverDropTemplate(FeverDropSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::FeverDrop, &BuildFeverDrop, std::move(settings));
}

}  // namespace MiniGames::FeverDrop
