/*
 * Builds the whole scene of the plaster removal from its settings and connects its parts. The
 * helpers make the patient, the cast, the cut areas, the two tools and the pieces, and return the
 * pointers that BuildPlasterRemoval then hands to the stage controllers, the master controller and
 * the manager. Construction order matters where one part needs another: the cast's paint surface
 * comes before the saw's brush, and the saw's view before the looks held in the hand. The last
 * step subscribes the events that carry play from the opening animation through both stages to the
 * win.
 */
#include "minigames/plaster_removal/PlasterRemovalTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/plaster_removal/HammerStageController.h"
#include "minigames/plaster_removal/MasterController.h"
#include "minigames/plaster_removal/NewHammerController.h"
#include "minigames/plaster_removal/PatientAnimationEventHandler.h"
#include "minigames/plaster_removal/PlasterPiece.h"
#include "minigames/plaster_removal/PlasterRemovalMiniGameManager.h"
#include "minigames/plaster_removal/SawAreaCollider.h"
#include "minigames/plaster_removal/SawCollisionController.h"
#include "minigames/plaster_removal/SawController.h"
#include "minigames/plaster_removal/SawProgressCollider.h"
#include "minigames/plaster_removal/SawStageController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::PlasterRemoval_Minigame {

using namespace PlasterRemovalScripts;
namespace Names = PlasterRemovalNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::PlasterRemoval, Names::Root, Names::Camera};

namespace {

// A look of the tool, hidden until the manager picks it.
GameObject& Look(engine::World& world, GameObject& parent, std::string_view name) {
  GameObject& look = Common::Meshed(Child(world, parent, name), std::string(name));
  look.SetActive(false);
  return look;
}

// The opening clip plays once as the patient first shows; its last moment calls EndOfFirstAnim.
PatientAnimationEventHandler& BuildPatient(engine::World& world, GameObject& root, const PlasterRemovalSettings& s) {
  GameObject& patient = Common::Meshed(ChildAt(world, root, Names::Patient, s.patientPosition), "PatientLeg");
  auto controller = std::make_shared<engine::AnimatorController>("Patient");
  controller
      ->AddClip(Common::Clip("PatientOpening", s.openingClipLength)
                    .AddEvent(1.0f, std::string(PatientAnimationEventHandler::Function)))
      .AddClip(Common::Clip("PatientIdle", 1.0f));
  controller->AddState(Common::OnceState("Opening", "PatientOpening"))
      .AddState(Common::LoopState("Idle", "PatientIdle"));
  // The transition names no trigger, so the opening passes into the looping idle by itself once it
  // has played through. Nothing leads back, and so the opening's event is not reached a second
  // time.
  controller->SetDefaultState("Opening").AddTransition({"Opening", "Idle", {}, 1.0f});
  patient.AddComponent<engine::Animator>(controller);
  return patient.AddComponent<PatientAnimationEventHandler>();
}

// What later steps need from the cast: the surface is painted by the saw's brush, and the animator
// goes to the saw stage.
struct CastObjects {
  engine::paint::PaintSurface* surface;
  engine::Animator* animator;
};

CastObjects BuildCast(engine::World& world, GameObject& root, const PlasterRemovalSettings& s) {
  GameObject& cast = Common::Meshed(ChildAt(world, root, Names::Cast, s.castPosition), "PlasterCast");
  auto& surface = cast.AddComponent<engine::paint::PaintSurface>();
  surface.size = s.castSize;
  // The texel counts should keep the proportions of the size, or the texels are stretched: 1.6
  // over 32 and 0.5 over 10 both give square texels of 0.05 units.
  surface.width = s.castTexelsX;
  surface.height = s.castTexelsY;
  surface.baseColor = s.castColor;
  auto& animator = cast.AddComponent<engine::Animator>(Common::TriggerController("Plaster", {}, s.plasterClipLength));
  return {&surface, &animator};
}

// Builds one cut area as a trigger box with its cut points as children, and collects the points in
// the area's own list.
SawAreaCollider& BuildArea(engine::World& world, GameObject& stages, int index, const SawAreaLayout& layout,
                           const PlasterRemovalSettings& s) {
  GameObject& object = ChildAt(world, stages, std::string(Names::SawArea) + std::to_string(index), layout.centre);
  auto& area = object.AddComponent<SawAreaCollider>();
  area.thisCollider = &Common::BoxTrigger(object, layout.size);
  for (std::size_t i = 0; i < layout.cutPoints.size(); ++i) {
    // Cut points are laid out in world units although they are children of the area, so they are
    // placed with ChildAt. The name carries both indices: the third point of the second area is
    // CutPoint1_2.
    GameObject& pointObject =
        ChildAt(world, object, std::string(Names::CutPoint) + std::to_string(index) + "_" + std::to_string(i),
                layout.cutPoints[i]);
    auto& point = pointObject.AddComponent<SawProgressCollider>();
    Common::Tune(point, s.cutPoint);
    auto& marker = pointObject.AddComponent<engine::MeshRenderer>();
    marker.mesh = "CutMarker";
    point._meshRenderer = &marker;
    auto& sphere = pointObject.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = s.cutPointRadius;
    // The point keeps its own collider and marker, so both have to exist before they can be
    // assigned here.
    point.thisCollider = &sphere;
    area.sawProgressColliders.emplace_back(&point);
  }
  return area;
}

// A drag tool in a turned rig: the tool on the rig, its raw target and its body side by side at the
// rest place, both in the rig's space.
template <typename Tool>
Tool& ToolInRig(engine::World& world, GameObject& root, GenericInputHandler& input, std::string_view rigName,
                std::string_view bodyName, engine::Vector3 position, engine::Vector3 angles, engine::Vector3 rest,
                const Common::DragToolSettings& drag) {
  GameObject& rig = ChildAt(world, root, rigName, position);
  // The turn decides what the rest place means on screen. The saw rig's -90 degrees about x turns
  // local z into up and local y towards the camera, so a rest of (1.2, 0.05, -0.6) lies at (1.2,
  // -0.6, -0.05) in the world: right of the cast and below it.
  rig.transform().SetEulerAngles(angles);
  auto& tool = rig.AddComponent<Tool>();
  // Sets the drag values common to both tools; the callers add the saw's or the hammer's own
  // settings afterwards.
  Common::Tune(tool, drag);
  tool._inputManager = &input;
  // The target and the body start at the same place, so there is no gap between them before the
  // first move. The target is named after the body, as in SawTarget.
  tool._targetPosWithoutLerp = &Child(world, rig, std::string(bodyName) + "Target", rest).transform();
  tool._movingObject = &Child(world, rig, bodyName, rest);
  return tool;
}

// The saw's parts that the rest of the scene needs; handRoot is the parent for the looks held in
// the hand.
struct SawObjects {
  SawController* controller;
  GameObject* view;
  GameObject* handRoot;
};

SawObjects BuildSaw(engine::World& world, GameObject& root, GenericInputHandler& input,
                    engine::paint::PaintSurface& cast, const PlasterRemovalSettings& s) {
  auto& saw = ToolInRig<SawController>(world, root, input, Names::SawRig, Names::Saw, s.sawRigPosition, s.sawRigAngles,
                                       s.sawRestLocal, s.sawDrag);
  Common::Tune(saw, s.saw);
  GameObject& body = *saw._movingObject.Get();
  // With the default radii of 0.05 here and 0.04 on a cut point, the two spheres touch once their
  // centres are within 0.09. Both areas start the saw 0.1 from their first point, so it begins
  // just clear of it.
  Common::KinematicTrigger<engine::SphereCollider>(body).radius = s.sawRadius;
  body.AddComponent<SawCollisionController>();
  auto& brush = body.AddComponent<engine::paint::PaintBrush>();
  // The brush can mark just the surfaces in this list, which is why the cast has to be built
  // before the saw.
  brush.surfaces.emplace_back(&cast);
  brush.radius = s.cutLineRadius;
  brush.reach = s.cutLineReach;
  brush.color = s.cutLineColor;
  brush.SetEnabled(false);  // only while sawing
  saw.painter = &brush;

  GameObject& view = Common::Meshed(Child(world, body, Names::SawView), "SawBody");
  view.SetActive(false);  // until the scene shows the tools
  for (const char* blade : {"SawBlade", "SawBlade2"}) {
    // Both blades are children of the body and move with it, and each has an animator of its own.
    // The assignment below fills sawAnimator on the first pass, when it is still empty, and
    // sawAnimator2 on the second.
    auto& animator = Common::Meshed(Child(world, body, blade), blade)
                         .AddComponent<engine::Animator>(Common::TriggerController(blade, {}));
    animator.SetEnabled(false);  // turns only while sawing
    (saw.sawAnimator ? saw.sawAnimator2 : saw.sawAnimator) = &animator;
  }
  saw.sprayParticle = &Common::IdleParticles(world, body, "SawSpray");
  for (std::size_t i = 0; i < s.sawAreas.size(); ++i) {
    const SawAreaLayout& area = s.sawAreas[i];
    // The entries are pushed in layout order, so an entry's position equals its index and matches
    // the area of the same index. Start places and bounds are copied as they stand, because the
    // layout already gives them in the rig's space.
    saw.SawStageInfos.push_back({static_cast<int>(i), area.startPos, area.startRot, area.clampXMin, area.clampXMax,
                                 area.clampYMin, area.clampYMax});
  }
  // The view serves as the hand root too. A look placed under it stays unseen until the view
  // itself is shown, even if the manager has already switched that look on.
  return {&saw, &view, &view};
}

// The controller goes to the hammer stage, and the view to the master controller, which shows it.
struct HammerObjects {
  NewHammerController* controller;
  GameObject* view;
};

HammerObjects BuildHammer(engine::World& world, GameObject& root, GenericInputHandler& input,
                          const PlasterRemovalSettings& s) {
  // The rig's half turn mirrors x and z: the rest place (-1.6, 0, 0.45) lies at (1.6, 0, -0.45) in
  // the world, right of the cast and nearer the camera. The entrance then brings the target to
  // local x 0.
  auto& hammer =
      ToolInRig<NewHammerController>(world, root, input, Names::HammerRig, Names::Hammer, s.hammerRigPosition,
                                     s.hammerRigAngles, s.hammerRestLocal, s.hammerDrag);
  Common::Tune(hammer, s.hammer);
  GameObject& body = *hammer._movingObject.Get();
  // The trigger names come from the controller's own constants, so the animator knows exactly the
  // triggers that Swing and OnObjectRelease set.
  hammer._hammerAnimator = &body.AddComponent<engine::Animator>(Common::TriggerController(
      "Hammer", {std::string(NewHammerController::HitTrigger), std::string(NewHammerController::StopTrigger)},
      s.hammerClipLength));
  GameObject& view = Common::Meshed(Child(world, body, Names::HammerView), "Hammer");
  view.SetActive(false);  // until the scene shows the tools
  GameObject& head = Common::Meshed(Child(world, body, Names::HammerHead, s.hammerHeadLocal), "HammerHead");
  // The head's half turn cancels the rig's, so its forward axis points along world +z, from the
  // hammer into the cast. Without it the strike's ray would run towards the camera.
  head.transform().SetLocalEulerAngles(s.hammerHeadAngles);
  hammer._hammerHeadTransform = &head.transform();
  hammer.smashParticle = &Common::IdleParticles(world, head, "SmashParticles");
  // The body and the view are switched separately, and the hammer is seen when both are active:
  // the view after the opening, the body in InitializeTool.
  body.SetActive(false);  // until the hammer stage
  return {&hammer, &view};
}

// Builds the pieces in layout order and links the twins in a second pass, since a twin's index may
// name a piece that comes later in the list.
std::vector<engine::Weak<PlasterPiece>> BuildPieces(engine::World& world, GameObject& root,
                                                    const PlasterRemovalSettings& s) {
  std::vector<engine::Weak<PlasterPiece>> pieces;
  for (std::size_t i = 0; i < s.pieces.size(); ++i) {
    GameObject& object =
        Common::Meshed(ChildAt(world, root, std::string(Names::PlasterPiece) + std::to_string(i), s.pieces[i].position),
                       "PlasterPiece");
    auto& body = Common::KinematicBody(object);
    // Gravity has no effect while the body is kinematic, so the piece hangs in place until
    // SetRBDynamic frees it.
    body.useGravity = true;  // it falls once struck off
    Common::SolidBox(object, s.pieces[i].size);
    auto& piece = object.AddComponent<PlasterPiece>();
    Common::Tune(piece, s.piece);
    piece._thisRB = &body;
    pieces.emplace_back(&piece);
  }
  // A twin index that is negative, past the end or the piece's own is skipped. Links run one way:
  // piece 3 lists 2, so striking 3 breaks both, while striking 2 leaves 3 on the cast.
  for (std::size_t i = 0; i < s.pieces.size(); ++i)
    for (const int twin : s.pieces[i].twins)
      if (twin >= 0 && twin < static_cast<int>(pieces.size()) && static_cast<std::size_t>(twin) != i)
        pieces[i]->twinPiece.push_back(pieces[static_cast<std::size_t>(twin)]);
  return pieces;
}

}  // namespace

// Assembles the scene under one root and returns that root. The components refer to each other by
// weak references, so they do not keep one another alive.
GameObject& BuildPlasterRemoval(engine::World& world, const PlasterRemovalSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<PlasterRemovalMiniGameManager>(world, Opening, s);
  manager._finishDelay = s.finishDelay;
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "PlasterRemovalCanvas");
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);

  auto& patient = BuildPatient(world, root, s);
  const CastObjects cast = BuildCast(world, root, s);
  GameObject& table = ChildAt(world, root, Names::Table, s.tablePosition);
  // These two looks lie on the table; their counterparts in the hand are made later, once the
  // saw's view exists to hold them.
  manager.paidObject = &Look(world, table, Names::PaidTool);
  manager.unpaidObject = &Look(world, table, Names::UnpaidTool);
  // Item 1 is the paid tool: the offers and the wheel show it.
  manager._hasRewardedObjects = true;
  manager.RewardedObjectsShowIs3D = true;
  manager.RewardedSceneObjectsHideable.Object = {manager.paidObject};

  GameObject& stages = Child(world, root, Names::Stages);
  std::vector<SawAreaCollider*> areas;
  for (std::size_t i = 0; i < s.sawAreas.size(); ++i)
    areas.push_back(&BuildArea(world, stages, static_cast<int>(i), s.sawAreas[i], s));
  stages.SetActive(false);  // shown when the saw stage starts

  const SawObjects saw = BuildSaw(world, root, input, *cast.surface, s);
  manager.paidObjectOnHand = &Look(world, *saw.handRoot, Names::PaidToolOnHand);
  manager.unpaidObjectOnHand = &Look(world, *saw.handRoot, Names::UnpaidToolOnHand);
  const HammerObjects hammer = BuildHammer(world, root, input, s);
  const auto pieces = BuildPieces(world, root, s);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const PlasterRemovalLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  auto& sawStage = Child(world, root, "SawStage").AddComponent<SawStageController>();
  Common::Tune(sawStage, s.sawStage);
  sawStage._sawController = saw.controller;
  sawStage._plasterAnimator = cast.animator;
  sawStage.Stages = &stages;
  // The areas keep their layout order here, the same order as the saw's SawStageInfos, so that one
  // index picks the matching area, start place and bounds.
  for (SawAreaCollider* area : areas) sawStage.sawAreaColliders.emplace_back(area);

  auto& hammerStage = Child(world, root, "HammerStage").AddComponent<HammerStageController>();
  hammerStage._hammerController = hammer.controller;
  // The stage gets its own copy of the list of weak references, so a piece that destroys itself
  // after a hit leaves an empty entry and not a dangling pointer.
  hammerStage.plasterPieces = pieces;

  auto& master = Child(world, root, "MasterController").AddComponent<MasterController>();
  Common::Tune(master, s.master);
  master._sawStageController = &sawStage;
  master._hammerStageController = &hammerStage;
  master._plasterRemovalMiniGameManager = &manager;
  master.hammerView = hammer.view;
  master.sawView = saw.view;
  // The manager and the master controller refer to each other: the manager starts the flow, and
  // the master reports the finished saw stage back.
  manager._masterController = &master;

  // The scene's wiring: the opening's end shows the tools and starts the saw stage; each area's end
  // starts the next (the last ends the stage); the flow's end wins.
  patient.OnStageStart.Add(&master, &MasterController::ActivateViews);
  patient.OnStageStart.Add(&sawStage, &SawStageController::StartCallback);
  // The area handlers capture this weak reference and test it on each call, so an area that ends
  // after the stage controller is gone does nothing.
  engine::Weak<SawStageController> stage(&sawStage);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // Captured by value, so each handler keeps its own step. With two areas, the end of area 0
    // starts area 1, and the end of area 1, being the last, ends the saw stage.
    const int next = static_cast<int>(i) + 1;
    const bool last = i + 1 == areas.size();
    areas[i]->OnEndOfThisStage.Add(&sawStage, [stage, next, last] {
      SawStageController* controller = stage.Get();
      if (!controller) return;
      if (last)
        controller->EndSawStage();
      else
        controller->StartSawStage(next);
    });
  }
  // This is the link from the delayed end of the flow to the win; without it the last piece would
  // break and the game would not finish.
  master.OnEndGame.Add(&manager, &PlasterRemovalMiniGameManager::WinGame);
  return root;
}

// Wraps the builder and its settings into a prefab. The settings are taken by value and moved in,
// so the caller's own object is not tied to the prefab.
engine::Prefab PlasterRemovalTemplate(PlasterRemovalSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::PlasterRemoval, &BuildPlasterRemoval, std::move(settings));
}

}  // namespace MiniGames::PlasterRemoval_Minigame
