/*
 * Builds the scene's objects in code and wires the components' references to one another. The root
 * and the camera come first, then the controller, since both section builders take it. The cuff
 * section is built before the pump section because pumping drives a blend shape on the cuff's
 * object. Common::Tune hands the controller and the section components their own blocks of the
 * settings.
 */
#include "minigames/hyper_tension/HyperTensionTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/hyper_tension/BandController.h"
#include "minigames/hyper_tension/Controller.h"
#include "minigames/hyper_tension/HyperTensionMiniGameManager.h"
#include "minigames/hyper_tension/SliderController.h"
#include "minigames/hyper_tension/TensionController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::HyperTension_Minigame {

using namespace HyperTensionScripts;
namespace Names = HyperTensionNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

// The game's type with the names of its root and camera, which BuildHyperTension passes to
// MiniGameRoot.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::HyperTension, Names::Root, Names::Camera};
using Common::ChildAt;
using Common::TriggerController;
using engine::GameObject;

namespace {

// The shape count is set before the weight, because the weight goes to shape 0, which has to exist
// by then. Callers choose the starting weight: 100 for the swipe fill, which is empty at that
// value, and 0 for the cuff before any pumping.
engine::SkinnedMeshRenderer& BlendShaped(GameObject& object, std::string mesh, float weight) {
  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetBlendShapeCount(1);
  renderer.SetBlendShapeWeight(0, weight);
  return renderer;
}

// Puts the animator, the band and its slider on the one cuff object. It returns the band so that
// the caller can wire it to the controller and add the inflation renderer to the same object.
BandController& BuildCuffSection(engine::World& world, GameObject& root, Controller& controller,
                                 const HyperTensionSettings& s) {
  GameObject& cuff = ChildAt(world, root, Names::Cuff, s.cuffPosition);
  auto& band = cuff.AddComponent<BandController>();
  Common::Tune(band, s.band);
  // The trigger list is empty because the strap is driven by the StrapPercent value that
  // UpdateRenderers sets, not by triggers.
  band._bandAnimator = &cuff.AddComponent<engine::Animator>(
      TriggerController("Strap", {}, s.strapClipLength, {BandController::StrapPercent}));
  auto& slider = cuff.AddComponent<SliderController>();
  Common::Tune(slider, s.slider);
  // The slider needs the controller for the rate-limited haptics of its drags.
  slider._controller = &controller;
  band._sliderController = &slider;
  band._controller = &controller;

  GameObject& bar = ChildAt(world, root, Names::SwipeBar, s.swipeBarPosition);
  bar.AddComponent<engine::MeshRenderer>().mesh = "SwipeBarFrame";
  // Empty at first; the fill grows as the cuff closes.
  band._barRenderer = &BlendShaped(Child(world, bar, Names::SwipeBarFill), "SwipeBarFill", BandController::EmptyBar);
  // EndSection scales this object to zero; the fill is its child, so frame and fill shrink
  // together.
  band._barParent = &bar;
  GameObject& tutorial = ChildAt(world, root, Names::Tutorial, s.tutorialPosition);
  tutorial.AddComponent<engine::SpriteRenderer>().sprite = "SwipeRightHand";
  band._tutorialObject = &tutorial;
  return band;
}

// cuffInflation belongs to the cuff, not to the gauge built here: BandUpdate writes the pumped
// amount to it, so the caller has to create it first.
TensionController& BuildPumpSection(engine::World& world, GameObject& root, Controller& controller,
                                    engine::SkinnedMeshRenderer& cuffInflation, const HyperTensionSettings& s) {
  GameObject& gauge = ChildAt(world, root, Names::Gauge, s.gaugePosition);
  gauge.AddComponent<engine::SpriteRenderer>().sprite = "GaugeFace";
  auto& tension = gauge.AddComponent<TensionController>();
  Common::Tune(tension, s.tension);
  tension._controller = &controller;
  GameObject& zone = Child(world, gauge, Names::Zone);
  zone.AddComponent<engine::SpriteRenderer>().sprite = "GaugeZone";
  // The zone starts at the first listed angle, 60 degrees by default, or at 0 when the list is
  // empty. Control_Enabled later reads the angles back from this transform as the base for the
  // zone's turns.
  zone.transform().SetLocalEulerAngles(
      {0.0f, 0.0f, s.tension._tensionRotations.empty() ? 0.0f : s.tension._tensionRotations.front()});
  tension._tensionGauge = &zone.transform();
  GameObject& needle = Child(world, gauge, Names::Needle);
  needle.AddComponent<engine::SpriteRenderer>().sprite = "GaugeNeedle";
  tension._tensionPointer = &needle.transform();
  const Common::FillBarObjects bar = Common::FillBar(world, gauge, Names::ProgressBar, s.progressBarPosition);
  bar.parent->transform().SetLocalScale(engine::kOne);  // shown with the gauge
  tension._progressBarRenderer.Wire(bar);
  tension._bandRenderer = &cuffInflation;

  GameObject& pump = ChildAt(world, root, Names::Pump, s.pumpPosition);
  pump.AddComponent<engine::MeshRenderer>().mesh = "PumpBulb";
  // OnTap sets the same PumpTrigger constant, so the name is kept in one place.
  tension._pumpAnimator = &pump.AddComponent<engine::Animator>(
      TriggerController("Pump", {TensionController::PumpTrigger}, s.pumpClipLength));
  return tension;
}

}  // namespace

GameObject& BuildHyperTension(engine::World& world, const HyperTensionSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<HyperTensionMiniGameManager>(world, Opening, s);
  // These names have to match the strings in Controller.cpp: CameraPumpStage is set when the pump
  // section starts and CameraGameEnd in Finish. The same holds for the character's GameEnd below.
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(
      TriggerController("Camera", {"CameraPumpStage", "CameraGameEnd"}, s.cameraClipLength));
  // One handler serves both sections: the slider listens to its drags, and the pump section to its
  // selects.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  auto& canvas = Common::GameCanvas(world, root, "HyperTensionCanvas");

  auto& controller = Child(world, root, "Controller").AddComponent<Controller>();
  Common::Tune(controller, s.controller);
  // The manager starts the game and learns of its finish through this reference.
  manager._controller = &controller;
  controller._gameCamera = &camera;
  controller._gameCanvas = &canvas;
  controller._inputHandler = &input;
  controller._cameraAnimator = &cameraAnimator;

  GameObject& character = ChildAt(world, root, "Character", s.characterPosition);
  character.AddComponent<engine::MeshRenderer>().mesh = "PatientArm";
  controller._characterAnimator =
      &character.AddComponent<engine::Animator>(TriggerController("Character", {"GameEnd"}, s.characterClipLength));

  BandController& band = BuildCuffSection(world, root, controller, s);
  controller._bandController = &band;
  // The cuff inflates as it is pumped.
  engine::SkinnedMeshRenderer& inflation = BlendShaped(band.gameObject(), "Cuff", 0.0f);
  controller._tensionController = &BuildPumpSection(world, root, controller, inflation, s);

  GameObject& finish = ChildAt(world, root, Names::FinishAnim, s.finishPosition);
  finish.AddComponent<engine::SpriteRenderer>().sprite = "FinishCheck";
  // Stays hidden until Controller::Finish activates it.
  finish.SetActive(false);
  controller._finishAnimObject = &finish;

  // Every level plays this one scene; each level's variant object only marks it.
  for (const HyperTensionLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));
  return root;
}

// The settings are taken by value and moved on, so the template doesn't depend on the caller's
// object.
engine::Prefab HyperTensionTemplate(HyperTensionSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::HyperTension, &BuildHyperTension, std::move(settings));
}

}  // namespace MiniGames::HyperTension_Minigame
