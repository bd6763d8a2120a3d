/*
 * Builds the mini-game's scene from one NailRepairSettings value and wraps the build as a prefab.
 * BuildNailRepair makes the root, camera, touch area and toe, then calls one helper for the nail
 * and one for each tool. The helpers return the components that later steps need, such as the
 * nail's counter for the brush. The flow object comes last, because it takes pointers to all three
 * tools and to both finish animators. The tools and the separate dirt pieces are left inactive, to
 * be switched on as their stages come.
 */
#include "minigames/nail_repair/NailRepairTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragToolRig.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/PaintedOver.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/nail_repair/BrushBehaviour.h"
#include "minigames/nail_repair/BrushController.h"
#include "minigames/nail_repair/ClipperBehaviour.h"
#include "minigames/nail_repair/DirtObject.h"
#include "minigames/nail_repair/DrillBehaviour.h"
#include "minigames/nail_repair/DrillController.h"
#include "minigames/nail_repair/NailRepairGameplayManager.h"
#include "minigames/nail_repair/NailRepairMinigameManager.h"
#include "minigames/nail_repair/ToolMover.h"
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
#include "platform/ui/Canvas.h"

namespace MiniGames::NailRepair_Minigame {

using namespace NailRepairScripts;
namespace Names = NailRepairNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::NailRepair, Names::Root, Names::Camera};
using Common::ChildAt;
using engine::GameObject;

namespace {

using Trigger = NailRepairGameplayManager;

// A piece the tools fling off: a kinematic body with a trigger until it is thrown.
void Piece(engine::World& world, GameObject& parent, const std::string& name, engine::Vector3 position,
           engine::Vector3 size, const DirtObjectSettings& fling, std::string_view mesh) {
  // ChildAt is given world positions, even under a parent that has its own place, while Child is
  // given offsets local to the parent.
  GameObject& piece = ChildAt(world, parent, name, position);
  piece.AddComponent<engine::MeshRenderer>().mesh = std::string(mesh);
  Common::KinematicBody(piece);
  Common::BoxTrigger(piece, size);
  // DirtObject goes on the same object as the trigger, where StillOnTheNail looks for it, and
  // after the body, which its Awake fetches.
  Common::Tune(piece.AddComponent<DirtObject>(), fling);
}

// Returns the counter because Brush needs two things from it: the count itself and, through
// counter.surface, the surface to paint on.
engine::paint::ChangeCounter& Nail(engine::World& world, GameObject& root, const NailRepairSettings& s) {
  GameObject& nail = ChildAt(world, root, Names::Nail, s.nailPosition);
  nail.transform().SetEulerAngles(s.nailAngles);
  nail.AddComponent<engine::MeshRenderer>().mesh = "ToeNail";
  // The brush's contact with the nail.
  Common::SolidBox(nail, {s.nailSize.x, s.nailSize.y, s.nailThickness});
  // The defaults spread 20 by 24 texels over 0.2 by 0.24 units, so a texel is 0.01 wide and there
  // are 480 in all. The brush's _paintTreshold of 60 is a number of these texels, one eighth of
  // the nail, so a change of resolution also changes what it means.
  auto& surface = nail.AddComponent<engine::paint::PaintSurface>();
  surface.size = s.nailSize;
  surface.width = s.nailTexelsX;
  surface.height = s.nailTexelsY;
  surface.baseColor = s.polishColor;
  // The counter takes the polished nail as its reference, then the nail shows bare.
  auto& counter = nail.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  auto& bare = nail.AddComponent<Common::PaintedOver>();
  bare._surface = &surface;
  bare._color = s.bareNailColor;
  return counter;
}

ClipperBehaviour& Clipper(engine::World& world, GameObject& root, GenericInputHandler& input,
                          const NailRepairSettings& s) {
  GameObject& clipper = ChildAt(world, root, Names::Clipper, s.clipperPosition);
  Common::KinematicBody(clipper);
  Common::SelfMovingTool<ClippersController>(world, root, clipper, input, s.clipperDrag);

  // The clip is scrubbed through ProgressParameter instead of being started by a trigger.
  // ClipperBehaviour and ClipperBladePose below share this one animator, so both work from the
  // same progress.
  auto& animator = clipper.AddComponent<engine::Animator>(
      Common::ScrubbedController("ClipperClip", std::string(ClipperBehaviour::ProgressParameter), s.clipperClipLength));
  auto& behaviour = clipper.AddComponent<ClipperBehaviour>();
  Common::Tune(behaviour, s.clipper);
  behaviour.anim = &animator;
  behaviour._inputManager = &input;

  // The blade starts at the first key, {-0.6, 0, 0} by default, to agree with the pose at progress
  // 0. The key list must not be empty, since front() on an empty vector is undefined.
  GameObject& blade = Child(world, clipper, Names::ClipperBlade, s.clipperPose._keys.front().localPosition);
  blade.AddComponent<engine::MeshRenderer>().mesh = "NailClipper";
  Common::BoxTrigger(blade, s.clipperBladeSize);
  auto& pose = clipper.AddComponent<ClipperBladePose>();
  Common::Tune(pose, s.clipperPose);
  pose._animator = &animator;
  pose._blade = &blade.transform();
  clipper.SetActive(false);
  return behaviour;
}

// The flow listens to the behaviour and steers the controller, so it needs both. They sit on the
// same drill object, which BuildNailRepair reads from the controller.
struct DrillParts {
  DrillController* controller;
  DrillBehaviour* behaviour;
};

DrillParts Drill(engine::World& world, GameObject& root, GenericInputHandler& input, const NailRepairSettings& s) {
  GameObject& one = ChildAt(world, root, Names::Dirt, s.dirtPosition);
  one.AddComponent<engine::MeshRenderer>().mesh = "NailDirt";
  GameObject& pieces = ChildAt(world, root, Names::DirtPieces, s.dirtPosition);
  // The eight default places match the default DirtCount of 8. With fewer pieces than DirtCount
  // the drill could not raise OnDirtCompleted and the flow would stay in this stage, so change the
  // two together.
  for (std::size_t i = 0; i < s.dirtPieceXZ.size(); ++i) {
    const engine::Vector2 at = s.dirtPieceXZ[i];
    // An entry holds x and z, and the height comes from dirtPosition: entry 0 becomes DirtPiece0
    // at {-0.06, -0.12, 1.5}.
    Piece(world, pieces, std::string(Names::DirtPiece) + std::to_string(i), {at.x, s.dirtPosition.y, at.y},
          s.dirtPieceSize, s.dirtPieces, "NailDirtPiece");
  }
  // Hidden until DrillController::OnArrived shows these pieces and hides the single one.
  pieces.SetActive(false);

  GameObject& drill = ChildAt(world, root, Names::Drill, s.drillPosition);
  drill.AddComponent<engine::MeshRenderer>().mesh = "NailDrill";
  Common::KinematicBody(drill);
  auto& controller = Common::SelfMovingTool<DrillController>(world, root, drill, input, s.drillDrag);
  Common::Tune(controller, s.drillMotion);
  controller._piecesParent = &pieces;
  controller._onePiece = &one;
  // The trigger sits on this child, but DrillBehaviour handles its contacts from the drill object,
  // which carries the body; keep the body and the handler together.
  GameObject& tip = Child(world, drill, Names::DrillTip, s.drillTipOffset);
  auto& head = tip.AddComponent<engine::SphereCollider>();
  head.radius = s.drillTipRadius;
  head.isTrigger = true;
  GameObject& particlesObject = Child(world, tip, Names::DrillParticles);
  auto& particles = particlesObject.AddComponent<engine::ParticleSystem>();
  // No emission at rest: CreateParticles raises the rate for a short burst and then sets it back
  // to zero.
  particles.emission.rateOverTime = engine::MinMaxCurve(0.0f);
  auto& behaviour = drill.AddComponent<DrillBehaviour>();
  Common::Tune(behaviour, s.drill);
  behaviour._particleObject = &particlesObject;
  drill.SetActive(false);
  return {&controller, &behaviour};
}

BrushBehaviour& Brush(engine::World& world, GameObject& root, GenericInputHandler& input,
                      engine::paint::ChangeCounter& counter, const NailRepairSettings& s) {
  // The brush is placed relative to this parent, so the two positions add up: {0, 0, 1.59} and
  // {0.6, -0.101, -0.04} put it at {0.6, -0.101, 1.55}, level in z with the nail's centre.
  GameObject& place = ChildAt(world, root, "BrushPlace", s.brushPlacePosition);
  GameObject& brush = Child(world, place, Names::Brush, s.brushLocalPosition);
  brush.AddComponent<engine::MeshRenderer>().mesh = "PolishBrush";
  Common::KinematicBody(brush);
  auto& controller = Common::SelfMovingTool<BrushController>(world, root, brush, input, s.brushDrag);
  Common::Tune(controller, s.brushMotion);
  // The entrance is not part of BrushControllerSettings, so Tune does not set it.
  controller._entrance = s.brushEntrance;

  GameObject& tip = Child(world, brush, Names::BrushTip, s.brushTipOffset);
  auto& bristles = tip.AddComponent<engine::SphereCollider>();
  bristles.radius = s.brushTipRadius;
  bristles.isTrigger = true;
  controller._paintBrush = &tip.transform();

  GameObject& sphere = Child(world, tip, Names::PaintSphere);
  auto& painter = sphere.AddComponent<engine::paint::PaintBrush>();
  // Taken from the counter, so the brush paints the very surface whose texels are counted. Nail
  // must have set the counter's surface by now.
  painter.surfaces.push_back(counter.surface);
  painter.radius = s.paintRadius;
  painter.reach = s.paintReach;
  // This must be the same colour as the surface's baseColor in Nail: the counter's reference is
  // the polished nail, and another colour would not bring the texels back to it.
  painter.color = s.polishColor;
  sphere.SetActive(false);  // until the polish stage
  controller._opacityChange = &painter;

  auto& behaviour = brush.AddComponent<BrushBehaviour>();
  Common::Tune(behaviour, s.brush);
  behaviour.anim = &brush.AddComponent<engine::Animator>(Common::TriggerController(
      "Brush", {std::string(BrushBehaviour::PaintingTrigger), std::string(BrushBehaviour::PaintingStoppedTrigger)}));
  behaviour._painterCounter = &counter;
  behaviour._brushPainter = &sphere;
  brush.SetActive(false);
  return behaviour;
}

}  // namespace

GameObject& BuildNailRepair(engine::World& world, const NailRepairSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<NailRepairMinigameManager>(world, Opening, s);
  camera.transform().SetEulerAngles(s.cameraAngles);
  // The trigger's name comes from the constant that FinishGameFlow fires, so the controller and
  // its caller cannot differ. The toe's animator uses it too.
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(
      Common::TriggerController("Camera", {std::string(Trigger::FinishTrigger)}, s.finishClipLength));
  // One input handler serves all three tools. The area's layer has to be in the camera's eventMask
  // for touches to reach it: by default layer 9 and 1 << 9.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "NailRepairCanvas");

  GameObject& toe = ChildAt(world, root, Names::Toe, s.toePosition);
  toe.AddComponent<engine::MeshRenderer>().mesh = "Toe";
  auto& patientAnimator = toe.AddComponent<engine::Animator>(
      Common::TriggerController("Patient", {std::string(Trigger::FinishTrigger)}, s.finishClipLength));

  engine::paint::ChangeCounter& counter = Nail(world, root, s);
  // The pieces repeat the parent's y and z because their positions are world ones; EdgePiece0
  // lands at {-0.08, -0.125, 1.68}.
  GameObject& edge = ChildAt(world, root, Names::NailEdge, s.edgePosition);
  for (std::size_t i = 0; i < s.edgePieceX.size(); ++i)
    Piece(world, edge, std::string(Names::EdgePiece) + std::to_string(i),
          {s.edgePieceX[i], s.edgePosition.y, s.edgePosition.z}, s.edgePieceSize, s.edgePieces, "NailEdgePiece");

  ClipperBehaviour& clipper = Clipper(world, root, input, s);
  const DrillParts drill = Drill(world, root, input, s);
  BrushBehaviour& brush = Brush(world, root, input, counter, s);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const NailRepairLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  auto& flow = Child(world, root, "NailRepairGameplay").AddComponent<NailRepairGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._drillBehaviour = drill.behaviour;
  flow._drillController = drill.controller;
  flow._brushBehaviour = &brush;
  flow._clipperBehaviour = &clipper;
  // The flow switches whole tools on and off through these objects, and uses the component
  // pointers above for events and calls.
  flow._drill = &drill.controller->gameObject();
  flow._brush = &brush.gameObject();
  flow._clipper = &clipper.gameObject();
  flow._patientAnimator = &patientAnimator;
  flow._cameraAnimator = &cameraAnimator;
  return root;
}

// The settings are taken by value and moved on, so later changes to the caller's own value have no
// effect. BuildNailRepair is passed as a function, not called here.
engine::Prefab NailRepairTemplate(NailRepairSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::NailRepair, &BuildNailRepair, std::move(settings));
}

}  // namespace MiniGames::NailRepair_Minigame
