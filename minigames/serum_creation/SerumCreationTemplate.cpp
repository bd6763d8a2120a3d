/*
 * Builds the serum mixing's scene in code and wires its components together. BuildSerumCreation
 * makes the root, manager and camera, then the touch area, the table with its pieces and the
 * people; most helpers return the parts that later steps point to. The order matters: the input
 * handler exists before the syringe, the syringe's parts before the injection controller, and the
 * serum before the tutorial hand that hangs under it. The flow component is then given the
 * finished pieces and handed to the manager, which starts it. The physics layers set here decide
 * what the needle's tip can touch.
 */
#include "minigames/serum_creation/SerumCreationTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/serum_creation/CameraBehaviour.h"
#include "minigames/serum_creation/InjectionController.h"
#include "minigames/serum_creation/SerumCreationAnimationController.h"
#include "minigames/serum_creation/SerumCreationManager.h"
#include "minigames/serum_creation/SerumCreationMinigameManager.h"
#include "minigames/serum_creation/SerumPieces.h"
#include "minigames/serum_creation/SyringeBehaviour.h"
#include "minigames/serum_creation/SyringeController.h"
#include "minigames/serum_creation/SyringeTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::SerumCreation_Minigame {

using namespace SerumCreationScripts;
namespace Names = SerumCreationNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::SerumCreation, Names::Root, Names::Camera};

namespace {

// Gives the renderer back so that a caller can go on to tint its material, as the bottles and the
// serum layers do.
engine::MeshRenderer& Mesh(GameObject& object, std::string mesh) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  return renderer;
}

// The particles sit on a child of their own, so hiding the hint leaves the parent with its
// collider and scripts active. Whoever shows it must activate that child before Play, as
// TrashBinBehaviour::GetIn does.
engine::ParticleSystem& Indicator(engine::World& world, GameObject& parent, std::string_view name) {
  GameObject& object = Child(world, parent, name);
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  object.SetActive(false);  // until it has something to show
  return particles;
}

void BuildBottles(engine::World& world, GameObject& table, const SerumCreationSettings& s) {
  for (std::size_t i = 0; i < s.bottles.size(); ++i) {
    // Bottles run to the right from firstBottleX in the table's space: with -0.8 and a spacing of
    // 0.4, three bottles stand at x = -0.8, -0.4 and 0.0. A longer list needs room before the
    // serum at x = 0.65.
    const engine::Vector3 at{s.firstBottleX + s.bottleSpacing * static_cast<float>(i), s.bottleY, 0.0f};
    GameObject& object = Child(world, table, std::string(Names::Bottle) + std::to_string(i), at);
    object.SetLayer(s.bottleLayer);
    Mesh(object, "SerumBottle").material().SetColor(LiquidColor(s.bottles[i]));
    Common::BoxTrigger(object, s.bottleSize);
    auto& bottle = object.AddComponent<SerumBottleBehaviour>();
    // The same list entry sets both the colour and the type, so what the player sees is what the
    // syringe later compares with the recipe.
    bottle.liquidType = s.bottles[i];
    GameObject& neck = Child(world, object, Names::BottleNeck, s.neckOffset);
    Mesh(neck, "SerumBottleNeck");
    // The neck is a child of the bottle, so the fill spot follows if the bottle is placed
    // elsewhere.
    bottle.fillSpot = &neck.transform();
  }
}

// The container carries the trigger and the drop point; its layers are separate children that
// SerumBehaviour grows one at a time.
SerumBehaviour& BuildSerum(engine::World& world, GameObject& table, const SerumCreationSettings& s) {
  GameObject& object = Child(world, table, Names::Serum, s.serumAt);
  object.SetLayer(s.serumLayer);
  Mesh(object, "SerumContainer");
  Common::BoxTrigger(object, s.serumSize);
  auto& serum = object.AddComponent<SerumBehaviour>();
  serum._scaleYMax = s.layerHeight;
  GameObject& mouth = Child(world, object, Names::SerumMouth, s.serumMouthOffset);
  Mesh(mouth, "SerumMouth");
  serum._dropPoint = &mouth.transform();
  // The layers stack up from the container's bottom, empty until their injection.
  const float bottom = -s.serumSize.y / 2.0f;
  for (std::size_t i = 0; i < s.recipe.size(); ++i) {
    // With a container 0.5 high and layers of 0.15, the layers start at y = -0.25, -0.10 and 0.05,
    // and three full ones reach 0.20, just under the top at 0.25. A fourth would end at 0.35,
    // above the container, so a longer recipe needs thinner layers or a taller container.
    const float y = bottom + s.layerHeight * static_cast<float>(i);
    GameObject& layer = Child(world, object, std::string(Names::SerumLayer) + std::to_string(i), {0.0f, y, 0.0f});
    // Height starts at zero because Filling changes y alone and keeps the x and z set here.
    layer.transform().SetLocalScale({s.layerWidth, 0.0f, s.layerWidth});
    Mesh(layer, "SerumLayer").material().SetColor(LiquidColor(s.recipe[i]));
    layer.SetActive(false);
    // Pushed in recipe order, since SerumBehaviour picks a layer by its step index: entry 0 has
    // the first liquid's colour.
    serum._liquidArray.emplace_back(&layer.transform());
  }
  return serum;
}

TrashBinBehaviour& BuildTrashBin(engine::World& world, GameObject& table, const SerumCreationSettings& s) {
  // The bin starts at its outer place, off to the left, and waits there until GetIn moves it.
  GameObject& object = Child(world, table, Names::TrashBin, s.binOut);
  object.SetLayer(s.binLayer);
  Mesh(object, "TrashBin");
  Common::KinematicBody(object);  // it moves in and out: its trigger goes with it
  Common::BoxTrigger(object, s.binSize);
  auto& bin = object.AddComponent<TrashBinBehaviour>();
  bin.moveTime = s.binMoveTime;
  // Both stops hang under the table, not under the bin: as the bin's children they would travel
  // along with it and give a different target after each move. The mouth below is the bin's child
  // for the opposite reason, as the syringe must dock where the bin stands now.
  bin._trashBinInPos = &Child(world, table, "TrashBinInPos", s.binIn).transform();
  bin._trashBinOutPos = &Child(world, table, "TrashBinOutPos", s.binOut).transform();
  bin._trashPoint = &Child(world, object, Names::TrashBinMouth, s.binMouthOffset).transform();
  bin._indicator = &Indicator(world, object, "TrashBinIndicator");
  return bin;
}

// Plain pointers into the freshly built scene, used while the wiring is done; the scene's objects
// own what they point to.
struct SyringeParts {
  SyringeBehaviour* behaviour;
  GameObject* plunger;
  engine::SkinnedMeshRenderer* liquid;
  engine::SpriteRenderer* bar;
};

SyringeParts BuildSyringe(engine::World& world, GameObject& table, GenericInputHandler& input,
                          const SerumCreationSettings& s) {
  GameObject& object = Child(world, table, Names::Syringe, s.syringeRest);
  Mesh(object, "Syringe");
  auto& controller = object.AddComponent<SyringeController>();
  Common::Tune(controller, s.syringeDrag);
  controller._inputManager = &input;
  controller._movingObject = &object;
  // The drag target is a sibling of the syringe and starts at the same rest position, so the two
  // agree before the first drag.
  controller._targetPosWithoutLerp = &Child(world, table, Names::SyringeTarget, s.syringeRest).transform();

  auto& syringe = object.AddComponent<SyringeBehaviour>();
  Common::Tune(syringe, s.syringe);
  syringe._syringeController = &controller;
  // The syringe checks liquids against the same recipe that coloured the serum's layers, so step i
  // here and layer i there are the same liquid.
  syringe._liquidOrder = s.recipe;
  syringe._defaultPoint = &Child(world, table, "SyringeRest", s.syringeRest).transform();

  Mesh(Child(world, object, Names::Needle, s.needleOffset), "SyringeNeedle");
  // The trigger has its own object at the needle's tip, so its layer can be switched between empty
  // and full without touching the syringe body's layer. It starts on the empty one, ready for a
  // bottle.
  GameObject& tip = Child(world, object, Names::SyringeTrigger, s.needleOffset);
  tip.SetLayer(s.syringe.emptyLayer);
  Common::KinematicTrigger<engine::BoxCollider>(tip).size = s.syringeTriggerSize;
  syringe._syringeTrigger = &tip.AddComponent<SyringeTrigger>();

  // Starts pushed in, at _yMin = 0. A fill raises it by the syringe's _movingPartOffset of 0.09,
  // which lands on the injection's _yMax of 0.09; change these values together.
  GameObject& plunger = Child(world, object, Names::Plunger, {0.0f, s.injection._yMin, 0.0f});
  Mesh(plunger, "SyringePlunger");
  syringe._syringeMovingPart = &plunger;
  auto& liquid = Child(world, object, Names::SyringeLiquid).AddComponent<engine::SkinnedMeshRenderer>();
  liquid.sharedMesh = "SyringeLiquid";
  // SyringeBehaviour writes the fill to blend shape 0, so the mesh needs at least that one.
  liquid.SetBlendShapeCount(1);
  syringe._liquidMeshRenderer = &liquid;
  syringe._indicator = &Indicator(world, object, Names::Indicator);

  GameObject& barObject = Child(world, object, Names::InjectionBar, s.barOffset);
  // Zero scale keeps the bar out of sight while its object stays active.
  barObject.transform().SetLocalScale(engine::kZero);
  auto& bar = barObject.AddComponent<engine::SpriteRenderer>();
  bar.sprite = "ProgressBarFill";
  // A material made for this bar alone, so changing its fill does not alter other sprites.
  auto material = std::make_shared<engine::Material>("ProgressBar", "Sprites/Fill");
  material->SetFloat(Common::FillProperty, 1.0f);
  bar.SetSharedMaterial(std::move(material));
  return {&syringe, &plunger, &liquid, &bar};
}

// Puts the animation controller on the root, and the doctor and patient away from the table, where
// the camera's other place looks. The trigger names given to the animators must match those the
// controller fires.
SerumCreationAnimationController& BuildPeople(engine::World& world, GameObject& root, GameObject& serum,
                                              const SerumCreationSettings& s) {
  auto& animation = root.AddComponent<SerumCreationAnimationController>();
  animation._patientAnimationTime = s.patientAnimationTime;
  GameObject& doctor = ChildAt(world, root, Names::Doctor, s.doctorAt);
  Mesh(doctor, "Doctor");
  animation._doctorAnimator =
      &doctor.AddComponent<engine::Animator>(Common::TriggerController("Doctor", {"Clap"}, s.clipLength));
  GameObject& patient = ChildAt(world, root, Names::Patient, s.patientAt);
  Mesh(patient, "SerumPatient");
  animation._patientAnimator =
      &patient.AddComponent<engine::Animator>(Common::TriggerController("SerumPatient", {"Final_Happy"}, s.clipLength));
  // Same position as the patient, but turned 30 degrees around y, so moving to this point changes
  // the patient's facing and not the place.
  GameObject& point = ChildAt(world, root, "PatientHappyPoint", s.patientAt);
  point.transform().SetLocalEulerAngles(s.patientHappyAngles);
  animation._patientAnimationPoint = &point.transform();
  // Parented to the serum, so the offset is measured from the container; it stays hidden until it
  // is needed.
  GameObject& hand = Child(world, serum, Names::TutorialHand, s.tutorialHandOffset);
  Mesh(hand, "TutorialHand");
  animation._tutorialHandAnimator =
      &hand.AddComponent<engine::Animator>(Common::TriggerController("TutorialHand", {}, s.clipLength));
  hand.SetActive(false);
  return animation;
}

}  // namespace

GameObject& BuildSerumCreation(engine::World& world, const SerumCreationSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<SerumCreationMinigameManager>(world, Opening, s);
  // The syringe's trigger meets the bottles while empty, the serum and the bin while full.
  auto& physics = world.Get<engine::PhysicsSystem>();
  // After these three calls the tip can still meet bottles on layer 20 while empty (18), and the
  // serum on 21 or the bin on 22 while full (19). The six layer numbers must stay distinct, or an
  // ignored pair would also silence a wanted one.
  physics.IgnoreLayerCollision(s.syringe.emptyLayer, s.serumLayer);
  physics.IgnoreLayerCollision(s.syringe.emptyLayer, s.binLayer);
  physics.IgnoreLayerCollision(s.syringe.fullLayer, s.bottleLayer);

  GenericInputHandler& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  auto& cameraBehaviour = camera.gameObject().AddComponent<CameraBehaviour>();
  cameraBehaviour._moveTime = s.cameraMoveTime;
  cameraBehaviour._gameStagePoint = &ChildAt(world, root, "GameStagePoint", s.gameStage).transform();
  cameraBehaviour._animStagePoint = &ChildAt(world, root, "AnimStagePoint", s.animStage).transform();

  GameObject& table = ChildAt(world, root, "SerumTable", s.table);
  BuildBottles(world, table, s);
  SerumBehaviour& serum = BuildSerum(world, table, s);
  TrashBinBehaviour& bin = BuildTrashBin(world, table, s);
  const SyringeParts syringe = BuildSyringe(world, table, input, s);

  // The push shares the touch area's input handler with the dragging, and works on the syringe's
  // own plunger, liquid and bar, which is why BuildSyringe returns them.
  auto& injection = Child(world, root, "SyringePush").AddComponent<InjectionController>();
  Common::Tune(injection, s.injection);
  injection._inputManager = &input;
  injection._movingPart = syringe.plunger;
  injection._liquidMesh = syringe.liquid;
  injection._progressBar = syringe.bar;

  auto& flow = Child(world, root, "SerumFlow").AddComponent<SerumCreationManager>();
  Common::Tune(flow, s.flow);
  flow._cameraBehaviour = &cameraBehaviour;
  flow._serumBehaviour = &serum;
  flow._trashBinBehaviour = &bin;
  flow._syringeBehaviour = syringe.behaviour;
  flow._injectionController = &injection;
  flow._animation = &BuildPeople(world, root, serum.gameObject(), s);
  // The manager's OnLevel starts the flow through this reference; left empty, OnLevel would do
  // nothing and the game would not begin.
  manager._serumCreationManager = &flow;
  return root;
}

// Settings come by value and are moved on, so the template does not depend on the caller's object
// staying alive.
engine::Prefab SerumCreationTemplate(SerumCreationSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::SerumCreation, &BuildSerumCreation, std::move(settings));
}

}  // namespace MiniGames::SerumCreation_Minigame
