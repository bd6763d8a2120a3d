/*
 * Builds the operating scene as one object tree and links its components to each other. The fixed
 * parts come first: camera, countdown, table with its triggers, surgeon, speech bubble and
 * controller. The level loop then adds the instruments, request icons and hand tools, which hang
 * on those parts. The stage order is settled once, in Requests, and the icons and tools follow it,
 * so position k means the same stage in both lists.
 */
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "core/input/InputEventHandler.h"
#include "minigames/asist_the_surgeon/AnimatedScale.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonLevelManager.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonMiniGameManager.h"
#include "minigames/asist_the_surgeon/BarController.h"
#include "minigames/asist_the_surgeon/BubbleBehaviour.h"
#include "minigames/asist_the_surgeon/BubbleManager.h"
#include "minigames/asist_the_surgeon/ColliderTrigger.h"
#include "minigames/asist_the_surgeon/Controller.h"
#include "minigames/asist_the_surgeon/ObjectController.h"
#include "minigames/asist_the_surgeon/ObjectManager.h"
#include "minigames/asist_the_surgeon/TrayTrigger.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

namespace Scene = AsistTheSurgeonScene;
using Common::Child;
using Common::ChildAt;
using Common::Clip;
using Common::LoopState;
using Common::OnceState;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::AsistTheSurgeon, Scene::Root, Scene::Camera};

namespace {

// Stages are compared with the numeric value of ObjectType, so this bound and that enum have to
// change together: an instrument with a higher type is never asked for.
constexpr int MaxStages = 3;

// No transition leads into working, refusing or the outros, so those states have to be played by
// name; the only transitions are the two that return to idle. Each state is named like its clip.
std::shared_ptr<engine::AnimatorController> SurgeonController(const AsistTheSurgeonSettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("Surgeon");
  controller->AddClip(Clip("SurgeonIdle", s.surgeonIdleLength))
      .AddClip(Clip("SurgeonWorking", s.surgeonWorkingLength))
      .AddClip(Clip("SurgeonNo", s.surgeonNoLength))
      .AddClip(Clip("SurgeonOutroWin", s.surgeonOutroLength))
      .AddClip(Clip("SurgeonOutroLose", s.surgeonOutroLength));
  controller->AddState(LoopState("SurgeonIdle", "SurgeonIdle"))
      .AddState(OnceState("SurgeonWorking", "SurgeonWorking"))
      .AddState(OnceState("SurgeonNo", "SurgeonNo"))
      .AddState(OnceState("SurgeonOutroWin", "SurgeonOutroWin"))
      .AddState(OnceState("SurgeonOutroLose", "SurgeonOutroLose"))
      .SetDefaultState("SurgeonIdle");
  // Working and refusing go back to waiting; the outros hold their last pose.
  for (const char* state : {"SurgeonWorking", "SurgeonNo"}) controller->AddTransition({state, "SurgeonIdle", {}, 1.0f});
  return controller;
}

// The graph has no transitions at all: the bubble stays in a state until another one is played by
// name, as ActivateBubble does for the opening.
std::shared_ptr<engine::AnimatorController> BubbleController(const AsistTheSurgeonSettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("SpeechBubble");
  // The scaling is done by events at time 0, which AnimatedScale turns into tweens. With the
  // defaults the 0.25 s tween ends within the 0.3 s clip; a longer scale time would outlast it.
  controller->AddClip(Clip("SpeechBubbleHidden", s.bubbleHiddenLength))
      .AddClip(
          Clip("SpeechBubbleOpen", s.bubbleOpenLength).AddEvent(0.0f, "ScaleTo", engine::AnimationEventArg::Float(1)))
      .AddClip(Clip("SpeechBubbleClose", s.bubbleCloseLength)
                   .AddEvent(0.0f, "ScaleTo", engine::AnimationEventArg::Float(0)));
  controller->AddState(LoopState("SpeechBubbleHidden", "SpeechBubbleHidden"))
      .AddState(OnceState("SpeechBubbleOpen", "SpeechBubbleOpen"))
      .AddState(OnceState("SpeechBubbleClose", "SpeechBubbleClose"))
      .SetDefaultState("SpeechBubbleHidden");
  return controller;
}

// The instruments asked for, in stage order: the one of type k at stage k.
// A level whose types leave a gap is cut before the gap, with an error.
std::vector<const AsistTheSurgeonInstrument*> Requests(const AsistTheSurgeonLevel& level) {
  // These point into level.instruments, so the level must outlive the result and its list must not
  // change meanwhile.
  std::vector<const AsistTheSurgeonInstrument*> requests;
  for (int stage = 1; stage <= MaxStages; ++stage) {
    const AsistTheSurgeonInstrument* found = nullptr;
    // The first match wins: a second instrument of the same type lies on the tray but is not asked
    // for.
    for (const auto& instrument : level.instruments)
      if (static_cast<int>(instrument.type) == stage && !found) found = &instrument;
    if (found) {
      requests.push_back(found);
      continue;
    }
    // A missing stage is an error only if a later one exists. With types 1 and 3, stage 2 finds
    // the 3, logs and returns one request; with types 1 and 2, stage 3 finds nothing higher and
    // the level simply has two stages.
    for (const auto& instrument : level.instruments)
      if (static_cast<int>(instrument.type) > stage) {
        engine::Debug::LogErrorFormat("AsistTheSurgeon level {}: no instrument for stage {}; the level ends before it",
                                      level.id, stage);
        return requests;
      }
    break;
  }
  // The gap case has already returned, so a level logs one error at most.
  if (requests.empty()) engine::Debug::LogErrorFormat("AsistTheSurgeon level {}: no instrument is asked for", level.id);
  return requests;
}

// Builds one instrument under its level object, so that switching the level off takes its
// instruments along. The hand's transform is stored as the flight target, which is why the hand
// has to exist before the levels are built.
ObjectController& BuildInstrument(engine::World& world, GameObject& parent, const AsistTheSurgeonInstrument& data,
                                  Vector3 position, engine::Transform& hand, const AsistTheSurgeonSettings& s) {
  GameObject& go = ChildAt(world, parent, "Instrument_" + data.name, position);
  go.SetTag(Scene::InstrumentTag);
  // This layer must stay in the camera's event mask, or touches would no longer find the
  // instrument.
  go.SetLayer(0);
  auto& body = go.AddComponent<engine::Rigidbody>();
  // Resting on the tray until picked up.
  body.isKinematic = true;
  body.useGravity = false;
  // These count once the body stops being kinematic: it then keeps its orientation and its depth,
  // and moves only in x and y.
  body.constraints = engine::kFreezeRotation | engine::kFreezePositionZ;
  Common::SolidBox(go, s.instrumentSize);
  go.AddComponent<engine::MeshRenderer>().mesh = data.name;
  go.AddComponent<MiniGameSystem::Utilities::InputEventHandler>();
  auto& input = go.AddComponent<GenericInputHandler>();
  auto& instrument = go.AddComponent<ObjectController>();
  instrument._inputHandler = &input;
  instrument._rigidbody = &body;
  instrument._objectType = data.type;
  instrument._targetPos = &hand;
  Common::Tune(instrument, s.instrument);
  return instrument;
}

// Instruments spread evenly over the tray, left to right.
Vector3 TraySlot(const AsistTheSurgeonSettings& s, std::size_t index, std::size_t count) {
  // The margin keeps the outer instruments inside the rim: 0.18 + 0.05 = 0.23 with the defaults.
  // The tray spans x -2.3 to -0.4, so the centres run from -2.07 to -0.63. Four instruments stand
  // 0.48 apart; five stand 0.36 apart, which is exactly their width, so they lie edge to edge.
  const float margin = s.instrumentSize.x * 0.5f + s.trayMargin;
  const float left = s.trayCenter.x - s.traySize.x * 0.5f + margin;
  const float right = s.trayCenter.x + s.traySize.x * 0.5f - margin;
  // A single instrument goes to the middle, as count - 1 would make the division one by zero.
  const float x =
      count > 1 ? left + (right - left) * static_cast<float>(index) / static_cast<float>(count - 1) : s.trayCenter.x;
  // At 0.6 with a height of 0.16 the underside is at 0.52, just above the table top at 0.5, so a
  // resting instrument does not cut into the table.
  return {x, s.instrumentRestHeight, s.trayCenter.z};
}

}  // namespace

// The order matters: the level loop at the end needs the hand, the bubble object and the
// controller.
GameObject& BuildAsistTheSurgeon(engine::World& world, const AsistTheSurgeonSettings& s) {
  // The camera looks along +z at the table; touches find the instruments through it.
  Common::GameCameraSettings cameraSettings = s.camera;
  // All bits are set except the ignored layer's: layer 2 gives ~4. The layer is a shift count, so
  // it must lie between 0 and 31.
  cameraSettings.eventMask = ~(1 << s.ignoreRaycastLayer);
  const auto [manager, root, camera] =
      Common::MiniGameRoot<AsistTheSurgeonMiniGameManager>(world, Opening, s.endGameScore, cameraSettings);
  manager._finishAnimDelay = s.managerFinishAnimDelay;

  // Canvas with the circular countdown, hidden until the first request.
  GameObject& canvasObject = Child(world, root, Scene::Canvas);
  canvasObject.AddComponent<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  GameObject& barObject = Child(world, canvasObject, Scene::CountdownBar);
  barObject.AddComponent<engine::RectTransform>();
  auto& barImage = barObject.AddComponent<engine::Image>();
  barImage.sprite = "CircularBar";
  barImage.type = engine::Image::Type::Filled;
  barImage.fillMethod = engine::Image::FillMethod::Radial360;
  // The countdown must not catch touches meant for an instrument behind it.
  barImage.raycastTarget = false;
  auto& bar = barObject.AddComponent<BarController>();
  bar._circularBar = &barImage;
  barObject.SetActive(false);

  // Table, tray and drop zone: out of the touches' way.
  GameObject& table = ChildAt(world, root, "OperatingTable", s.tableCenter);
  table.SetLayer(s.ignoreRaycastLayer);
  Common::SolidBox(table, s.tableSize);
  GameObject& tray = ChildAt(world, root, Scene::Tray, s.trayCenter);
  tray.SetLayer(s.ignoreRaycastLayer);
  Common::BoxTrigger(tray, s.traySize);
  tray.AddComponent<TrayTrigger>();
  // With the defaults the tray ends at x -0.4 and this zone begins at -0.1. The gap of 0.3 is
  // narrower than an instrument (0.36), so one can overlap both triggers at once.
  GameObject& dropZone = ChildAt(world, root, Scene::DropZone, s.dropZoneCenter);
  dropZone.SetLayer(s.ignoreRaycastLayer);
  Common::BoxTrigger(dropZone, s.dropZoneSize);
  dropZone.AddComponent<ColliderTrigger>();

  // Surgeon with the hand the right instruments fly to.
  GameObject& surgeon = ChildAt(world, root, Scene::Surgeon, s.surgeonPosition);
  auto& surgeonAnim = surgeon.AddComponent<engine::Animator>(SurgeonController(s));
  GameObject& hand = ChildAt(world, surgeon, "Hand", s.surgeonHand);

  // Speech bubble, closed (scale zero) until the first request.
  GameObject& bubbleObject = ChildAt(world, root, Scene::SpeechBubble, s.bubblePosition);
  auto& bubbleSprite = bubbleObject.AddComponent<engine::SpriteRenderer>();
  bubbleSprite.sprite = "SpeechBubble";
  // ActivateBubble enables it with the first request.
  bubbleSprite.SetEnabled(false);
  auto& bubbleAnim = bubbleObject.AddComponent<engine::Animator>(BubbleController(s));
  // It scales its own object, so it belongs on the bubble itself; the icons are children and grow
  // and shrink along.
  bubbleObject.AddComponent<AnimatedScale>()._scaleTime = s.bubbleScaleTime;
  auto& bubble = bubbleObject.AddComponent<BubbleManager>();
  bubble._sprite = &bubbleSprite;
  bubble._bubbleAnim = &bubbleAnim;
  bubbleObject.transform().SetLocalScale(Vector3(0));

  GameObject& controllerObject = Child(world, root, "Controller");
  auto& controller = controllerObject.AddComponent<Controller>();
  auto& objects = Child(world, root, "ObjectManager").AddComponent<ObjectManager>();
  // The manager reaches the camera and canvas through this link, and returns null for both without
  // it.
  manager._controller = &controller;
  controller._gameCamera = &camera;
  controller._gameCanvas = &canvas;
  controller._bubbleManager = &bubble;
  controller._objectManager = &objects;
  controller._bar = &bar;
  controller._surgeonAnim = &surgeonAnim;
  controller._bubbleAnim = &bubbleAnim;
  Common::Tune(controller, s.controller);

  // The build goes on after the error, and the caller still gets a complete root with no levels in
  // it.
  if (s.levels.empty()) engine::Debug::LogError("AsistTheSurgeon template: no level entries; the game cannot start");
  GameObject& levels = Child(world, root, "Levels");
  for (std::size_t li = 0; li < s.levels.size(); ++li) {
    const AsistTheSurgeonLevel& data = s.levels[li];
    GameObject& levelObject = Child(world, levels, Common::VariantObjectName(data.id));
    auto& level = levelObject.AddComponent<AsistTheSurgeonLevelManager>();
    level._duration = data.duration;
    for (std::size_t i = 0; i < data.instruments.size(); ++i)
      level._objectControllers.emplace_back(&BuildInstrument(
          world, levelObject, data.instruments[i], TraySlot(s, i, data.instruments.size()), hand.transform(), s));
    // The icons are added in stage order, not tray order: the first entry lies as Forceps,
    // Scalpel, Gauze, Scissors but is asked for as Scalpel, Forceps, Scissors. A level cut at a
    // gap gets fewer icons and so fewer stages.
    for (const AsistTheSurgeonInstrument* request : Requests(data)) {
      // The icons of all levels share the bubble as parent, and two entries ask for a Scalpel; the
      // level id keeps their names apart.
      GameObject& icon = Child(world, bubbleObject, "Icon_" + data.id + "_" + request->name);
      icon.SetTag(Scene::RequestIconTag);
      icon.AddComponent<engine::SpriteRenderer>().sprite = request->name;
      level._bubbleBehaviours.emplace_back(&icon.AddComponent<BubbleBehaviour>());
      icon.SetActive(false);
      // The surgeon holds the first entry's instruments.
      if (li == 0) {
        GameObject& tool = Child(world, hand, "HandTool_" + request->name);
        tool.SetTag(Scene::HandToolTag);
        tool.AddComponent<engine::MeshRenderer>().mesh = request->name;
        tool.SetActive(false);
        // Added in the same pass as the icons, so tool k belongs to request k of the first level.
        controller._tools.emplace_back(&tool);
      }
    }
    // Inactive levels are listed too, so an index here matches the one in the settings.
    controller._levels.emplace_back(&level);
    // Only the first entry is ever played; the others stay in the scene unseen.
    if (li > 0) levelObject.SetActive(false);
  }
  return root;
}

// Hands over the builder together with its settings, which are taken by value and moved on, so the
// caller's record may change or go away afterwards.
engine::Prefab AsistTheSurgeonTemplate(AsistTheSurgeonSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::AsistTheSurgeon, &BuildAsistTheSurgeon, std::move(settings));
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
