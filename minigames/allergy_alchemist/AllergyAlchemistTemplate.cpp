/*
 * Builds the whole mini-game scene in code, as a tree of objects whose components are wired
 * together by pointers and tuned from one settings value. The main builder makes the root, camera
 * and touch input, then the patient's back, the table with vials and pipette, the second dropper
 * and the doctor's hand, and last the gameplay manager, which needs pointers to the parts before
 * it. The second dropper and the hand start under inactive roots, which the gameplay manager
 * switches on when their stage begins. The template function at the end pairs this builder with
 * its settings as a prefab.
 */
#include "minigames/allergy_alchemist/AllergyAlchemistTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/allergy_alchemist/AllergyAlchemistGameplayManager.h"
#include "minigames/allergy_alchemist/AllergyAlchemistMinigameManager.h"
#include "minigames/allergy_alchemist/DoctorHandController.h"
#include "minigames/allergy_alchemist/DropEffectColliderBehavior.h"
#include "minigames/allergy_alchemist/DroppingMedicineBehaviour.h"
#include "minigames/allergy_alchemist/LiquidDropperBehaviour.h"
#include "minigames/allergy_alchemist/LiquidDropperController.h"
#include "minigames/allergy_alchemist/LiquidDropperSecondPhaseController.h"
#include "minigames/allergy_alchemist/MedicineDropEmitter.h"
#include "minigames/allergy_alchemist/VialBehavior.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::AllergyAlchemist_Minigame {

using namespace AllergyAlchemistScripts;
namespace Names = AllergyAlchemistNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::AllergyAlchemist, Names::Root, Names::Camera};

namespace {

// The trigger names must match the strings fired at run time: some come from constants of the
// component that fires them, others are literals repeated in the gameplay manager. The clips made
// here share one length, s.clipLength.
engine::Animator& Animator(GameObject& object, const std::string& name, const std::vector<std::string>& triggers,
                           const AllergyAlchemistSettings& s) {
  return object.AddComponent<engine::Animator>(Common::TriggerController(name, triggers, s.clipLength));
}

engine::MeshRenderer& Mesh(GameObject& object, std::string mesh, engine::Color color) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material().SetColor(color);
  return renderer;
}

// One blend shape is declared, so index 0 is the valid one; the tools' settings give 100 as its
// full value.
engine::SkinnedMeshRenderer& BlendShaped(GameObject& object, std::string mesh) {
  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetBlendShapeCount(1);
  return renderer;
}

// Source vials and the mixing vial share this builder and differ in index, position and starting
// colour. The returned reference lets the caller add what is special to one vial.
VialBehavior& BuildVial(engine::World& world, GameObject& table, std::string_view name, int index, Vector3 at,
                        engine::Color liquid, const AllergyAlchemistSettings& s) {
  GameObject& object = Child(world, table, name, at);
  auto& vial = object.AddComponent<VialBehavior>();
  Common::Tune(vial, s.vial);
  vial._index = index;
  vial._collider = &Common::BoxTrigger(object, s.vialSize);
  vial._mat = &Mesh(Child(world, object, "Liquid"), "VialLiquid", liquid);
  vial._anim = &Animator(object, "VialLiquid", {"VialLevel1", "VialLevel2", "VialLevel3"}, s);
  // The vial's origin is its middle, so lid and mouth sit half its height up: 0.5 × 0.6 = 0.3.
  // Both follow vialSize, as the collider does, and stay at its top when the size changes.
  GameObject& lid = Child(world, object, "Lid", {0.0f, 0.5f * s.vialSize.y, 0.0f});
  vial._capAnimator = &Animator(lid, "VialLid", {std::string(VialBehavior::LidClosedTrigger)}, s);
  Child(world, object, Names::VialMouth, {0.0f, 0.5f * s.vialSize.y, 0.0f});
  return vial;
}

// What the gameplay manager needs from the table: the two pipette components it starts and stops,
// and the mixing vial whose event ends the first stage. The pointers own nothing; the components
// belong to objects in the world.
struct Pipette {
  LiquidDropperController* controller;
  LiquidDropperBehaviour* tip;
  VialBehavior* mixing;
};

Pipette BuildTable(engine::World& world, GameObject& root, GenericInputHandler& input,
                   const AllergyAlchemistSettings& s) {
  GameObject& table = ChildAt(world, root, "Table", s.tablePosition);
  for (std::size_t i = 0; i < s.sourceVials.size(); ++i) {
    // The check keeps a longer vial list from reading past the colours; vials beyond them get the
    // transparent colour. With the defaults, vials 0 to 2 take entries 0 to 2. A fourth vial would
    // take entry 3, which is also the finished mixture's colour.
    const engine::Color liquid = i < s.colors.size() ? s.colors[i] : s.emptyVialColor;
    BuildVial(world, table, std::string(Names::SourceVialPrefix) + std::to_string(i), static_cast<int>(i),
              s.sourceVials[i], liquid, s);
  }
  VialBehavior& mixing =
      BuildVial(world, table, Names::MixingVial, VialBehavior::MixingIndex, s.mixingVial, s.emptyVialColor, s);
  // The mixing vial starts transparent and gets the whole colour list, since its liquid depends on
  // what has been poured in.
  mixing._colors = s.colors;

  GameObject& controllerObject = Child(world, table, "LiquidDropper", {s.pipetteEnterFromX, 0.0f, 0.0f});
  auto& controller = controllerObject.AddComponent<LiquidDropperController>();
  Common::Tune(controller, s.pipetteDrag);
  Common::Tune(controller, s.pipette);
  controller._entrance = s.pipetteEntrance;
  controller._inputManager = &input;
  // The target is a sibling of the pipette, not its child, so moving one does not carry the other
  // along. Both start at pipetteRest, so there is no gap between them when control begins.
  controller._targetPosWithoutLerp = &Child(world, controllerObject, "PipetteTarget", s.pipetteRest).transform();
  GameObject& pipette = Child(world, controllerObject, Names::Pipette, s.pipetteRest);
  controller._movingObject = &pipette;
  Common::KinematicTrigger<engine::SphereCollider>(pipette).radius = s.pipetteTipRadius;
  auto& tip = pipette.AddComponent<LiquidDropperBehaviour>();
  Common::Tune(tip, s.dropper);
  tip._liquidDropperController = &controller;
  GameObject& liquid = Child(world, pipette, Names::PipetteLiquid);
  // A z scale of 0 flattens the liquid to nothing, so the pipette starts empty; the tip gets this
  // same object as its _filledColorTransform.
  liquid.transform().SetLocalScale({1.0f, 1.0f, 0.0f});
  tip._filledColorTransform = &liquid;
  tip._mat = &Mesh(liquid, "PipetteLiquid", s.emptyVialColor);
  tip._blendShape = &BlendShaped(Child(world, pipette, Names::PipettePump), "PipettePump");
  tip._indicatorAnim =
      &Animator(Child(world, pipette, "PipetteIndicator"), "Indicator", {std::string(tip.IndicatorTrigger)}, s);
  return {&controller, &tip, &mixing};
}

// The lambda runs later, when a drop is made, so it captures copies of the three values it needs
// and not the settings reference, which may be gone by then.
engine::Prefab DropPrefab(const AllergyAlchemistSettings& s) {
  const DroppingMedicineSettings tuning = s.drop;
  const float radius = s.dropRadius;
  const engine::Color color = s.medicineColor;
  return {std::string(Names::Drop), [tuning, radius, color](engine::World& world) -> GameObject& {
            GameObject& object = world.CreateObject(Names::Drop);
            // Drops start small and have their full size in the tuning's _dropScale. The
            // collider's radius is given before scaling, so at 0.1 it is 0.12 × 0.1 = 0.012 units.
            object.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
            auto& body = Common::KinematicBody(object);
            // The body starts kinematic and without gravity, so physics does not pull on a new
            // drop; the behaviour gets the body and the collider and can drive them.
            body.useGravity = false;
            auto& collider = object.AddComponent<engine::SphereCollider>();
            collider.radius = radius;
            Mesh(object, "MedicineDrop", color);
            auto& drop = object.AddComponent<DroppingMedicineBehaviour>();
            Common::Tune(drop, tuning);
            drop._collider = &collider;
            drop._rb = &body;
            return object;
          }};
}

// Returns the controller and hands the tutorial hand's animator back through the reference
// parameter, because that hand lives under the same root but is triggered by the gameplay manager.
LiquidDropperSecondPhaseController& BuildSecondDropper(engine::World& world, GameObject& root,
                                                       GenericInputHandler& input, engine::Animator*& tutorialHand,
                                                       const AllergyAlchemistSettings& s) {
  GameObject& dropperRoot = ChildAt(world, root, "SecondDropperRoot", s.secondDropperPosition);
  // Switched off before the children are added, so the controller, the dropper and the tutorial
  // hand stay hidden until the second stage shows this root.
  dropperRoot.SetActive(false);
  GameObject& object = Child(world, dropperRoot, "SecondDropperController", {s.secondDropperEnterFromX, 0.0f, 0.0f});
  auto& controller = object.AddComponent<LiquidDropperSecondPhaseController>();
  Common::Tune(controller, s.secondDropperDrag);
  Common::Tune(controller, s.secondDropper);
  controller._entrance = s.secondDropperEntrance;
  controller._inputManager = &input;
  controller._anim = &Animator(object, "SecondDropper", {std::string(controller.PressedTrigger)}, s);
  controller._targetPosWithoutLerp = &Child(world, object, "SecondDropperTarget").transform();
  GameObject& body = Child(world, object, Names::SecondDropper);
  controller._movingObject = &body;
  controller._blendShapeColor = &BlendShaped(body, "SecondDropper");
  GameObject& tip = Child(world, body, Names::SecondDropperTip, {0.0f, -0.1f, 0.0f});
  GameObject& particles = Child(world, tip, "DropParticles");
  // The emitter sits on the particles object itself, so the controller can start and stop the
  // drops by switching that one object.
  particles.SetActive(false);
  auto& emitter = particles.AddComponent<MedicineDropEmitter>();
  Common::Tune(emitter, s.dropEmitter);
  emitter._drop = DropPrefab(s);
  // Drops get the scene root as parent, not the tip, so those already released do not move with
  // the dropper or vanish when the particles are hidden.
  emitter._dropParent = &root.transform();
  controller._particles = &particles;
  // Hung on the dropper's root and not on the controller's object, so the hint does not move with
  // the controller.
  tutorialHand = &Animator(Child(world, dropperRoot, "TutorialHand"), "TutorialHand", {"Start"}, s);
  return controller;
}

}  // namespace

GameObject& BuildAllergyAlchemist(engine::World& world, const AllergyAlchemistSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<AllergyAlchemistMinigameManager>(world, Opening, s);
  auto& cameraAnimator =
      Animator(camera.gameObject(), "Camera", {"CameraGameStart", "CameraSecondStage", "CameraGameEnd"}, s);
  // One input handler serves all three tools: the pipette, the second dropper and the hand. The
  // gameplay manager disables the pipette before it shows the next tool.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::OverlayCanvas(world, root, "AllergyAlchemistCanvas");

  // The patient sits with the back to the camera; the back is the painted surface and its coloured layer.
  GameObject& patient = Child(world, root, "Patient");
  auto& patientAnimator = Animator(patient, "Patient", {"GameEnd"}, s);
  GameObject& back = ChildAt(world, patient, Names::ManBack, s.backPosition);
  Mesh(back, "ManBack", s.backLayerColor);
  auto& surface = back.AddComponent<engine::paint::PaintSurface>();
  // The texture is square while the back is 1.6 by 1.2 units, so a texel covers 0.05 by 0.0375.
  // The hand's paint threshold is an absolute count: 560 of 32 × 32 = 1024 texels is about 55 % of
  // the back. At 64 texels a side the same 560 would be about 14 %, so change the two together.
  surface.width = s.backTexels;
  surface.height = s.backTexels;
  surface.size = s.backSize;
  auto& counter = back.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  // Moved half its depth towards the camera, so the box's far face lies on the back and the rest
  // reaches out in front. With the defaults it spans z 1.0 to 0.4, which takes in the second
  // dropper at z 0.8.
  GameObject& backTrigger = Child(world, back, "BackTrigger", {0.0f, 0.0f, -0.5f * s.backTriggerDepth});
  Common::BoxTrigger(backTrigger, {s.backSize.x, s.backSize.y, s.backTriggerDepth});
  auto& medicine = backTrigger.AddComponent<DropEffectColliderBehavior>();
  Common::Tune(medicine, s.dropEffect);
  medicine._animator = &Animator(backTrigger, "Medicine",
                                 {std::string(medicine.DropOnTrigger), std::string(medicine.ApplicationTrigger)}, s);

  const Pipette pipette = BuildTable(world, root, input, s);
  // Filled in by the next call; the gameplay manager receives it at the end.
  engine::Animator* tutorialHand = nullptr;
  auto& secondDropper = BuildSecondDropper(world, root, input, tutorialHand, s);

  // The doctor's hand comes in from the right, its painter just on the back.
  GameObject& handRoot = ChildAt(world, root, "DoctorHandRoot", s.handPosition);
  // Kept off until the spreading stage, when the gameplay manager shows this root and then
  // initialises the controller under it.
  handRoot.SetActive(false);
  GameObject& handObject = Child(world, handRoot, "DoctorHandController", {s.handEnterFromX, 0.0f, 0.0f});
  auto& hand = handObject.AddComponent<DoctorHandController>();
  Common::Tune(hand, s.handDrag);
  Common::Tune(hand, s.hand);
  hand._entrance = s.handEntrance;
  hand._inputManager = &input;
  hand._targetPosWithoutLerp = &Child(world, handObject, "DoctorHandTarget").transform();
  GameObject& handModel = Child(world, handObject, Names::DoctorHand);
  hand._movingObject = &handModel;
  Common::KinematicTrigger<engine::SphereCollider>(handModel).radius = s.handColliderRadius;
  hand._handAnimator = &Animator(handModel, "DoctorHand", {std::string(hand.StartTrigger)}, s);
  // The offset is the gap between hand and back, 1.0 - 0.9 = 0.1, so the painter lies on the
  // back's plane and still does if either position changes. The brush's reach of 0.2 is more than
  // the 0.05 the hand may drag in z.
  GameObject& painter = Child(world, handModel, Names::Painter, {0.0f, 0.0f, s.backPosition.z - s.handPosition.z});
  painter.SetActive(false);
  auto& brush = painter.AddComponent<engine::paint::PaintBrush>();
  // The brush paints the same surface the counter watches, so the count the hand reads reflects
  // its own strokes.
  brush.surfaces.push_back(&surface);
  brush.radius = s.brushRadius;
  brush.reach = s.brushReach;
  brush.color = s.medicineColor;
  hand._painter = &painter;
  hand._painterCounter = &counter;
  // Set here because the medicine trigger is built before the hand exists.
  medicine._doctorHandController = &hand;

  auto& flow = Child(world, root, "AllergyAlchemistGameplay").AddComponent<AllergyAlchemistGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._liquidDropperBehaviour = pipette.tip;
  flow._fillingVialBehavior = pipette.mixing;
  flow._liquidDropperController = pipette.controller;
  flow._liquidDropperSecondPhaseController = &secondDropper;
  flow._doctorHandController = &hand;
  // This has to be the controller's parent, the root that was switched off. Activating the
  // controller's own object would show nothing while its parent is inactive.
  flow._secondDropper = &secondDropper.transform().parent()->gameObject();
  flow._doctorHand = &handRoot;
  flow._patientAnimator = &patientAnimator;
  flow._cameraAnimator = &cameraAnimator;
  flow._tutorialHandAnimator = tutorialHand;
  flow._manBack = &back;
  return root;
}

// The settings come by value and are moved on, so later changes to the caller's own copy do not
// reach this template.
engine::Prefab AllergyAlchemistTemplate(AllergyAlchemistSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::AllergyAlchemist, &BuildAllergyAlchemist, std::move(settings));
}

}  // namespace MiniGames::AllergyAlchemist_Minigame
