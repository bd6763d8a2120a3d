/*
 * Builds the game's scene from one settings record and wires its parts together. BuildCheckDraw
 * makes the root and camera first, then the touch areas and the canvas, then the controller and
 * the props, so that a component exists before its address goes into another's field. The
 * controller ends up holding the animators, icons, input and level entries it works with once Init
 * runs. Animator state names given here have to match the strings Controller passes to Trigger and
 * Play.
 */
#include "minigames/check_draw/CheckDrawTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/check_draw/CheckDrawLevelManager.h"
#include "minigames/check_draw/CheckDrawMiniGameManager.h"
#include "minigames/check_draw/Controller.h"
#include "minigames/check_draw/SerumBehaviour.h"
#include "minigames/check_draw/SyringeController.h"
#include "minigames/check_draw/SyringeInputHandler.h"
#include "minigames/check_draw/VentilatorController.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

namespace Scene = CheckDrawScene;
using Common::Child;
using Common::ChildAt;
using Common::TriggeredStates;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::CheckDraw, Scene::Root, Scene::Camera};

namespace {

// Makes one full syringe. Both syringes come from here and differ in name, position and settings:
// by default a whole adrenaline syringe adds 40 to the heart rate and a whole sedative one takes
// 40 away.
SyringeController& BuildSyringe(engine::World& world, GameObject& root, std::string_view name, Vector3 position,
                                const SyringeSettings& settings, const CheckDrawSettings& s) {
  GameObject& object = ChildAt(world, root, name, position);
  auto& liquid = object.AddComponent<engine::SkinnedMeshRenderer>();
  liquid.sharedMesh = "SyringeLiquid";
  liquid.SetBlendShapeCount(1);
  // Full is weight 100, on the scale Push uses: the fraction left times 100.
  liquid.SetBlendShapeWeight(0, 100.0f);
  // SyringeController::Init takes this local y as the full position. With the defaults, Push
  // lowers the plunger from 0.12 to 0.12 - 0.0946 = 0.0254 as the syringe empties.
  GameObject& plunger = Child(world, object, "Plunger", {0.0f, s.plungerHeight, 0.0f});
  plunger.AddComponent<engine::MeshRenderer>().mesh = "SyringePlunger";
  auto& syringe = object.AddComponent<SyringeController>();
  Common::Tune(syringe, settings);
  syringe._liquidMesh = &liquid;
  syringe._movingPart = &plunger.transform();
  return syringe;
}

engine::Text& Label(engine::World& world, GameObject& canvas, std::string_view name, std::string text) {
  GameObject& object = Child(world, canvas, name);
  object.AddComponent<engine::RectTransform>();
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  // Labels only show: touches go through to the game.
  label.raycastTarget = false;
  return label;
}

}  // namespace

GameObject& BuildCheckDraw(engine::World& world, const CheckDrawSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<CheckDrawMiniGameManager>(world, Opening, s);
  // Controller triggers these in turn: at the start of the first stage, at the start of the
  // second, and after the ventilator stage.
  auto& cameraAnim = camera.gameObject().AddComponent<engine::Animator>(
      TriggeredStates("CheckDrawCamera", {{"CameraGameStart", s.cameraClipLength},
                                          {"CameraSecondStage", s.cameraClipLength},
                                          {"CameraEndGame", s.cameraClipLength}}));
  auto& syringeArea = Common::TouchArea(world, camera.gameObject(), "SyringeTouchArea", s.syringeTouchArea);
  auto& ventilatorArea = Common::TouchArea(world, camera.gameObject(), "VentilatorTouchArea", s.ventilatorTouchArea);
  // This area lies nearer the camera and would take the syringes' taps, so it stays off until
  // Controller switches it on for the second stage.
  ventilatorArea.gameObject().SetActive(false);

  auto& canvas = Common::GameCanvas(world, root, Scene::Canvas);
  GameObject& canvasObject = canvas.gameObject();

  GameObject& controllerObject = Child(world, root, "Controller");
  auto& controller = controllerObject.AddComponent<Controller>();
  Common::Tune(controller, s.controller);
  manager._controller = &controller;
  controller._gameCamera = &camera;
  controller._gameCanvas = &canvas;
  controller._cameraAnim = &cameraAnim;
  // Controller::Init parses this text as the base heart rate, so it has to be a whole number and
  // nothing else. From the default 58 the syringes must add 12 to 17 to land in 70 to 75.
  controller._text = &Label(world, canvasObject, Scene::HeartRate, s.startHeartRate);

  GameObject& doctor = ChildAt(world, root, "Doctor", s.doctorPosition);
  doctor.AddComponent<engine::MeshRenderer>().mesh = "Doctor";
  controller._doctorAnim = &doctor.AddComponent<engine::Animator>(
      TriggeredStates("Doctor", {{"DoctorReacts", s.doctorClipLength}, {"DoctorVictory", s.doctorClipLength}}));

  GameObject& clipboard = ChildAt(world, root, "Clipboard", s.clipboardPosition);
  clipboard.AddComponent<engine::MeshRenderer>().mesh = "Clipboard";
  // Both stages reuse these states: the clipboard enters, moves aside and leaves, and its icon is
  // swapped in between.
  controller._clipBoardAnim = &clipboard.AddComponent<engine::Animator>(
      TriggeredStates("Clipboard", {{"CBFirstStageEnter", s.clipboardClipLength},
                                    {"CBFSSidePlace", s.clipboardClipLength},
                                    {"CBFSExit", s.clipboardClipLength}}));
  GameObject& heart = Child(world, clipboard, Scene::IconHeart);
  heart.AddComponent<engine::SpriteRenderer>().sprite = "IconHeart";
  GameObject& hugs = Child(world, clipboard, Scene::IconHugs);
  hugs.AddComponent<engine::SpriteRenderer>().sprite = "IconLungs";
  // The first stage shows the heart; ShowIcons swaps the two for the second.
  hugs.SetActive(false);
  controller._iconHeart = &heart;
  controller._iconHugs = &hugs;

  GameObject& serumObject = ChildAt(world, root, "SerumBag", s.serumPosition);
  auto& bag = serumObject.AddComponent<engine::SkinnedMeshRenderer>();
  bag.sharedMesh = "SerumBag";
  bag.SetBlendShapeCount(1);
  auto& serum = serumObject.AddComponent<SerumBehaviour>();
  serum._mesh = &bag;
  controller._serum = &serum;

  SyringeController& adrenaline = BuildSyringe(world, root, Scene::Adrenaline, s.adrenalinePosition, s.adrenaline, s);
  SyringeController& sedative = BuildSyringe(world, root, Scene::Sedative, s.sedativePosition, s.sedative, s);
  // Starts without touch listeners; the controller has them added when the first stage opens for
  // input.
  auto& syringeInput = controllerObject.AddComponent<SyringeInputHandler>();
  syringeInput._inputHandler = &syringeArea;
  controller._inputHandler = &syringeInput;

  // The ventilator with its gauge, tap hint and breathing-rate label.
  GameObject& ventilatorObject = ChildAt(world, root, Scene::Ventilator, s.ventilatorPosition);
  ventilatorObject.AddComponent<engine::MeshRenderer>().mesh = "Ventilator";
  auto ventilatorStates = TriggeredStates("Ventilator", {});
  ventilatorStates->AddFloat("Speed");
  auto& ventilator = ventilatorObject.AddComponent<VentilatorController>();
  Common::Tune(ventilator, s.ventilator);
  ventilator._ventilatorAnimator = &ventilatorObject.AddComponent<engine::Animator>(ventilatorStates);
  const Common::FillBarObjects gauge = Common::FillBar(world, ventilatorObject, "Gauge", {0.0f, 0.6f, -0.1f});
  gauge.parent->transform().SetLocalScale(engine::kOne);
  ventilator._fillImage = gauge.fill;
  // The ventilator gets the touch area as a component, while the controller gets the same area's
  // object below, to switch it on and off.
  ventilator._input = &ventilatorArea;
  GameObject& tapAnimator = Child(world, ventilatorObject, Scene::TapAnimator, {0.4f, 0.3f, -0.2f});
  tapAnimator.AddComponent<engine::SpriteRenderer>().sprite = "TapFinger";
  ventilator._tapAnimator =
      &tapAnimator.AddComponent<engine::Animator>(TriggeredStates("Tap", {{"Exit", s.tapClipLength}}));
  tapAnimator.SetActive(false);
  GameObject& tapHint = Child(world, ventilatorObject, Scene::TapHint, {0.0f, 0.3f, -0.2f});
  tapHint.AddComponent<engine::SpriteRenderer>().sprite = "TapHint";
  tapHint.SetActive(false);
  ventilator._tap = &tapHint;
  ventilator._text = &Label(world, canvasObject, Scene::BreathingRate, "05");
  controller._ventilator = &ventilator;
  controller._input = &ventilatorArea.gameObject();

  // The scene is still built without entries; Controller::Init then finds no level and logs its
  // own error.
  if (s.levels.empty()) engine::Debug::LogError("CheckDraw template: no level entries; the game cannot start");
  GameObject& levels = Child(world, root, "Levels");
  for (const CheckDrawLevel& data : s.levels) {
    auto& level = Child(world, levels, Common::VariantObjectName(data.id)).AddComponent<CheckDrawLevelManager>();
    // The entries share the same two syringes. Their order here doesn't matter, since the input
    // handler and the controller go by Type().
    level._syringeControllers = {&adrenaline, &sedative};
    // The order of the settings list is kept, and Controller::Init plays the front entry.
    controller._levels.emplace_back(&level);
  }
  return root;
}

// Takes the settings by value so they can be moved on with the builder; without an argument the
// defaults of CheckDrawSettings apply.
engine::Prefab CheckDrawTemplate(CheckDrawSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::CheckDraw, &BuildCheckDraw, std::move(settings));
}

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
