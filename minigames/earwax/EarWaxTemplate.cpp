/*
 * Builds the object tree of the earwax scene in code and gives its components pointers to the ones
 * they work with. BuildEarWax starts from the root, camera and touch area, then adds the spray,
 * the ear, the cotton bud, the wax and the gameplay component. That order matters, because later
 * parts store the addresses of earlier ones. Values come from EarWaxSettings, either copied in
 * blocks by Tune or written to single fields. EarWaxTemplate packs the builder and its settings
 * into a prefab.
 */
#include "minigames/earwax/EarWaxTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/earwax/CottonBehaviour.h"
#include "minigames/earwax/CottonController.h"
#include "minigames/earwax/EarBehaviour.h"
#include "minigames/earwax/EarWaxGameplayManager.h"
#include "minigames/earwax/EarWaxMinigameManager.h"
#include "minigames/earwax/EarWaxScene.h"
#include "minigames/earwax/EarWaxWaterParticle.h"
#include "minigames/earwax/WaterSprayBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::Earwax_Minigame {

using namespace EarwaxScripts;
namespace Names = EarWaxNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::EarWax, Names::Root, Names::Camera, Names::CameraParent};

namespace {

// The spray jets, the ear's water and its dirt are all made here, so a change to the shared
// lifetime or rate settings reaches all three.
engine::ParticleSystem& Particles(engine::World& world, GameObject& parent, std::string_view name,
                                  const EarWaxSettings& s) {
  auto& system = Child(world, parent, name).AddComponent<engine::ParticleSystem>();
  // Keeps the system still until code calls Play; otherwise water would run before the first
  // press.
  system.main.playOnAwake = false;
  system.main.loop = true;
  system.main.startLifetime = engine::MinMaxCurve(s.waterParticleLifetime);
  system.emission.rateOverTime = engine::MinMaxCurve(s.waterParticleRate);
  return system;
}

// Returns the spray because BuildEar needs its address.
WaterSprayBehaviour& BuildSpray(engine::World& world, GameObject& root, GenericInputHandler& input,
                                const EarWaxSettings& s) {
  GameObject& sprayObject = ChildAt(world, root, Names::Spray, s.sprayPosition);
  auto& spray = sprayObject.AddComponent<WaterSprayBehaviour>();
  Common::Tune(spray, s.spray);
  spray._genericInputHandler = &input;
  GameObject& hand = Child(world, sprayObject, "SprayHand");
  hand.AddComponent<engine::MeshRenderer>().mesh = "SprayHand";
  // The hand's clip is scrubbed rather than played: WaterSprayBehaviour moves the float between 0
  // and 1, so the pose can turn back halfway through a press. Parameter and state have to agree on
  // that float, hence the shared constant for its name.
  auto holder = std::make_shared<engine::AnimatorController>("SprayHand");
  holder->AddFloat(std::string(WaterSprayBehaviour::MotionTimeParameter), 0.0f);
  holder->AddClip(Common::Clip("SprayPress", s.holderClipLength))
      .AddState(Common::ScrubbedState("Press", "SprayPress"));
  spray._holder = &hand.AddComponent<engine::Animator>(holder);
  for (int i = 0; i < 2; ++i)
    spray._waterSpray.push_back(&Particles(world, sprayObject, std::string(Names::Jet) + std::to_string(i), s));
  return spray;
}

// The ear is the return value, so the animator added to the same object goes out through
// patientAnimator. The caller needs it for the gameplay component, which holds the finish
// trigger's name.
EarBehaviour& BuildEar(engine::World& world, GameObject& root, WaterSprayBehaviour& spray, const EarWaxSettings& s,
                       engine::Animator*& patientAnimator) {
  GameObject& earObject = ChildAt(world, root, Names::Ear, s.earPosition);
  earObject.AddComponent<engine::MeshRenderer>().mesh = "PatientEar";
  patientAnimator = &earObject.AddComponent<engine::Animator>(
      Common::TriggerController("Patient", {std::string(EarWaxGameplayManager::FinishTrigger)}, s.finishClipLength));
  auto& ear = earObject.AddComponent<EarBehaviour>();
  Common::Tune(ear, s.ear);
  // The ear holds on to the spray, so BuildSpray has to run before this function.
  ear._waterSprayBehaviour = &spray;
  ear._progressBar.Wire(Common::FillBar(world, earObject, Names::Bar, s.barLocalPosition));

  GameObject& waterObject = Child(world, earObject, "EarWaxWater");
  waterObject.AddComponent<EarWaxWaterManager>();
  auto& water = waterObject.AddComponent<EarWaxWaterParticle>();
  for (int i = 0; i < 2; ++i) water._water.push_back(&Particles(world, waterObject, "Water" + std::to_string(i), s));
  water._dirt = &Particles(world, waterObject, "Dirt", s);
  ear._earWaxWaterParticle = &water;
  return ear;
}

}  // namespace

GameObject& BuildEarWax(engine::World& world, const EarWaxSettings& s) {
  // The camera rides on a parent the bud stage shifts and turns.
  const auto [manager, root, camera] = Common::MiniGameRoot<EarWaxMinigameManager>(world, Opening, s);
  auto& cameraController = camera.gameObject().AddComponent<CameraController>();
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(
      Common::TriggerController("Camera", {std::string(CameraController::FinishTrigger)}, s.finishClipLength));
  cameraController._animator = &cameraAnimator;
  // One input handler serves two tools: both the spray and the cotton controller get this same
  // object.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);

  manager._miniGameCanvas = &Common::OverlayCanvas(world, root, "EarWaxCanvas");

  auto& spray = BuildSpray(world, root, input, s);
  engine::Animator* patientAnimator = nullptr;
  auto& ear = BuildEar(world, root, spray, s, patientAnimator);

  // The cotton bud: controller root off screen, its raw target, the moving bud, its pivot and tip.
  GameObject& cottonRoot = ChildAt(world, root, Names::Cotton, s.cottonStart);
  // The bud starts inactive, so this root has to be activated before the bud can be seen or
  // dragged.
  cottonRoot.SetActive(false);
  auto& cotton = cottonRoot.AddComponent<CottonController>();
  // The controller takes two settings blocks, the general drag values and its own; both calls are
  // needed to fill it.
  Common::Tune(cotton, s.cottonDrag);
  Common::Tune(cotton, s.cotton);
  cotton._entrance = s.cottonEntrance;
  // Goes with the entrance values above; the two fields are set as a pair.
  cotton._hasEntrance = true;
  cotton._inputManager = &input;
  // Relies on the camera having a parent, which is why Opening names one.
  cotton._cameraParent = camera.transform().parent()->gameObject();
  cotton._targetPosWithoutLerp = &Child(world, cottonRoot, "CottonTarget").transform();
  GameObject& moving = Child(world, cottonRoot, Names::CottonMoving);
  cotton._movingObject = &moving;
  // Model and tip both hang under this pivot, so turning it carries the collider along with the
  // visible bud, while moving the object above shifts both without a turn.
  GameObject& pivot = Child(world, moving, "CottonPivot");
  cotton._rotatingObject = &pivot;
  GameObject& bud = Child(world, pivot, "CottonModel");
  bud.AddComponent<engine::MeshRenderer>().mesh = "CottonBud";
  cotton._cotton = &bud;
  GameObject& tip = Child(world, pivot, Names::CottonTip);
  auto& tipCollider = Common::KinematicTrigger<engine::SphereCollider>(tip);
  tipCollider.radius = s.cottonTipRadius;
  tipCollider.SetEnabled(false);  // until the bud stage starts
  cotton._collider = &tipCollider;
  // Sits on the tip, the same object as the trigger collider, not on the controller's root.
  auto& collector = tip.AddComponent<CottonBehaviour>();
  Common::Tune(collector, s.collect);

  GameObject& earObject = ear.gameObject();
  for (std::size_t i = 0; i < s.waxPositions.size(); ++i) {
    GameObject& wax = ChildAt(world, earObject, std::string(Names::WaxPrefix) + std::to_string(i), s.waxPositions[i]);
    // The layer is read from the same settings block that was tuned into the collector, so the wax
    // and the component that gathers it agree on the layer even when the setting changes.
    wax.SetLayer(s.collect._dirtLayer);
    wax.AddComponent<engine::MeshRenderer>().mesh = "EarWax";
    Common::BoxTrigger(wax, s.waxSize);
    // The list follows waxPositions: entry 0 is the wax whose name ends in 0. An empty position
    // list leaves the collector with no wax.
    collector._dirtObjects.push_back(&wax.AddComponent<DirtObject>());
  }

  // Every level plays this one scene; each level's variant object only marks it.
  for (const EarWaxLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  // Comes last because it points at the bud, its collector, the ear and both animators, which have
  // to exist by now.
  auto& flow = Child(world, root, "EarWaxGameplay").AddComponent<EarWaxGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._cottonBehaviour = &collector;
  flow._cottonController = &cotton;
  flow._earBehaviour = &ear;
  flow._patientAnimator = patientAnimator;
  // The same animator the camera controller holds, so both components act on one state machine.
  flow._cameraAnimator = &cameraAnimator;
  return root;
}

// Takes the settings by value and moves them on, so the caller's copy is not tied to the template.
// BuildEarWax is passed as a function pointer, not called here.
engine::Prefab EarWaxTemplate(EarWaxSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::EarWax, &BuildEarWax, std::move(settings));
}

}  // namespace MiniGames::Earwax_Minigame
