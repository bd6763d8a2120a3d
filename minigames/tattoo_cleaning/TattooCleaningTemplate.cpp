/*
 * Builds the whole tattoo-cleaning scene in code and wires its components together.
 * BuildTattooCleaning makes the root, camera, input, arm and two paint surfaces first, because the
 * stage builders take them as arguments. Each stage builder then creates one tool with its brushes
 * and triggers, and a stage component that points to them. The surfaces' paint-end events are
 * connected to the stages here, and the master controller is added last, when there are stages to
 * hand to it. TattooCleaningTemplate wraps the builder as a prefab.
 */
#include "minigames/tattoo_cleaning/TattooCleaningTemplate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/common/DragToolRig.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/ParticleHitZone.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/tattoo_cleaning/EreaserDeviceAnim.h"
#include "minigames/tattoo_cleaning/MasterController.h"
#include "minigames/tattoo_cleaning/TattoCleaningMiniGameManager.h"
#include "minigames/tattoo_cleaning/TattooCleaningStages.h"
#include "minigames/tattoo_cleaning/TattooColliders.h"
#include "minigames/tattoo_cleaning/TattooTools.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::TattooCleaning_Minigame {

using namespace TattooCleaningScripts;
namespace Names = TattooCleaningNames;
namespace Paint = PosterPaint_Minigame::PosterPaintScripts;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::TattooCleaning, Names::Root, Names::Camera};

namespace {

void Mesh(GameObject& object, std::string mesh) { object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh); }

// The system loops but waits to be played, so spray and bubbles stay quiet at first. At the
// default 30 particles a second and a life of 0.5 seconds, about 15 are alive at once.
engine::ParticleSystem& Particles(GameObject& object, float rate) {
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.main.loop = true;
  particles.main.playOnAwake = false;
  particles.main.startLifetime = 0.5f;
  particles.emission.rateOverTime = rate;
  return particles;
}

// Plain pointers to components on one surface object, used to pass them around during the build.
// The stages keep weak handles to them.
struct Painted {
  engine::paint::PaintSurface* surface;
  engine::paint::ChangeCounter* counter;
  Paint::ChangeCounterBehaviour* end;
};

// A painted surface over the tattoo, its change counter off until its stage and the behaviour that ends it.
Painted PaintedSurface(engine::World& world, GameObject& parent, std::string_view name, float depth, engine::Color base,
                       float share, const TattooCleaningSettings& s) {
  GameObject& object = Child(world, parent, name, {0.0f, 0.0f, depth});
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::string(name);
  // Each surface gets a material of its own, so fading the foam's alpha leaves the tattoo under it
  // unchanged.
  renderer.SetSharedMaterial(std::make_shared<engine::Material>(std::string(name), "Transparent"));
  auto& surface = object.AddComponent<engine::paint::PaintSurface>();
  surface.size = s.tattooSize;
  surface.width = s.texelsX;
  surface.height = s.texelsY;
  surface.baseColor = base;
  auto& counter = object.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  counter.SetEnabled(false);
  auto& end = object.AddComponent<Paint::ChangeCounterBehaviour>();
  end.Counter = &counter;
  // The share becomes a number of texels, so the width and height must be set before this line.
  // With 32 by 24 texels and a share of 0.6 the threshold is 0.6 * 768 = 460.8, which a rising
  // count first passes at 461.
  end.PaintValue = share * static_cast<float>(surface.TexelCount());
  end._trend = Paint::Trend::Ascending;
  return {&surface, &counter, &end};
}

// A brush paints the surfaces in its list, here exactly one. That is how tools working over the
// same spot change either the foam or the tattoo.
engine::paint::PaintBrush& Brush(GameObject& object, engine::paint::PaintSurface& surface, engine::Color color,
                                 float radius, float reach) {
  auto& brush = object.AddComponent<engine::paint::PaintBrush>();
  brush.surfaces.emplace_back(&surface);
  brush.radius = radius;
  brush.reach = reach;
  brush.color = color;
  return brush;
}

// A drag tool T moving its own object, which waits off screen at `start` until its stage.
template <typename T>
T& Tool(engine::World& world, GameObject& root, std::string_view name, Vector3 start, std::string mesh,
        GenericInputHandler& input, CameraFollower& follower, const Common::DragToolSettings& drag,
        const Common::ToolSlide& entrance, const Common::ToolSlide& exit) {
  // The start is a world position. The spray, for example, waits at x -1.6 and slides in to -0.7,
  // which lies inside its drag range of -0.95 to -0.35; a changed entrance should stay inside that
  // range too.
  GameObject& object = ChildAt(world, root, name, start);
  Mesh(object, std::move(mesh));
  T& tool = Common::SelfMovingTool<T>(world, root, object, input, drag);
  tool._entrance = entrance;
  tool._hasEntrance = true;
  tool._exit = exit;
  tool._hasExit = true;
  tool._cameraFollower = &follower;
  return tool;
}

SprayingStageManager& BuildSpraying(engine::World& world, GameObject& root, GameObject& arm, GenericInputHandler& input,
                                    CameraFollower& follower, engine::paint::PaintSurface& foam,
                                    const TattooCleaningSettings& s) {
  auto& spray = Tool<SprayController>(world, root, Names::Spray, s.sprayStart, "FoamSpray", input, follower,
                                      s.sprayDrag, s.sprayEntrance, s.sprayExit);
  Common::Tune(spray, s.spray);
  GameObject& sprayObject = spray.gameObject();
  Mesh(Child(world, sprayObject, Names::Nozzle), "FoamSprayNozzle");
  auto& particles = Particles(Child(world, sprayObject, "SprayParticles"), s.sprayRate);
  GameObject& zone = Child(world, sprayObject, "SprayZone", s.sprayZoneLocal);
  // The zone must reach the foam points in depth. With the spray untilted at z -0.12, the local
  // offset of 0.06 puts its centre at -0.06, and a depth of 0.2 makes it span -0.16 to 0.04,
  // across the points at -0.01.
  Common::KinematicTrigger<engine::BoxCollider>(zone).size = s.sprayZoneSize;
  // The zone and the spray tool share one particle system, so the zone refers to the same spray
  // that the tool controls.
  zone.AddComponent<Common::ParticleHitZone>()._particles = &particles;
  spray.sprayParticle = &particles;

  auto& stage = Child(world, root, "SprayingStageManager").AddComponent<SprayingStageManager>();
  Common::Tune(stage, s.spraying);
  stage._sprayController = &spray;
  GameObject& painter = Child(world, arm, "FoamPainter", {0.0f, 0.0f, s.foamDepth});
  // The painter sits at the tattoo's centre. Half of 0.4 by 0.3 is 0.2 by 0.15, whose diagonal is
  // 0.25, so the default radius just reaches the corners. A larger tattoo needs a larger radius.
  Brush(painter, foam, s.foam, s.foamRadius, s.brushReach);
  painter.SetActive(false);
  stage._foamPainterObject = &painter;
  // This logs and carries on; the stage is still built, but it has no point whose report could be
  // counted.
  if (s.foamPoints.empty()) engine::Debug::LogError("TattooCleaning template: no foam points; the foam cannot end");
  for (std::size_t i = 0; i < s.foamPoints.size(); ++i) {
    GameObject& object = Child(world, arm, std::string(Names::FoamPointPrefix) + std::to_string(i),
                               {s.foamPoints[i].x, s.foamPoints[i].y, s.foamDepth});
    auto& point = object.AddComponent<BubbleTriggerPoint>();
    point._collider = &Common::BoxTrigger(object, s.foamPointSize);
    point._totalParticleHit = s.foamHits;
    point._bubbles = &Particles(Child(world, object, Names::Bubbles), s.sprayRate);
    auto& brush = Brush(Child(world, object, "FoamBrush"), foam, s.foam, s.brushRadius, s.brushReach);
    // The point's own brush starts disabled and is handed to the point, so no foam appears there
    // from the outset.
    brush.SetEnabled(false);
    point._painter = &brush;
    // The length of this list sets the stage's quota, so each point built must be added once.
    stage._bubbleTriggerPoints.emplace_back(&point);
  }
  return stage;
}

DoctorHandStageManager& BuildRubbing(engine::World& world, GameObject& root, GenericInputHandler& input,
                                     CameraFollower& follower, const Painted& foam, const TattooCleaningSettings& s) {
  auto& hand = Tool<DoctorHandController>(world, root, Names::Hand, s.handStart, "GlovedHand", input, follower,
                                          s.handDrag, s.handEntrance, s.handExit);
  hand._cameraOffset = s._cameraOffset;
  // The hand works at z -0.06 and the foam lies at -0.01, a gap of 0.05 within the brush reach of
  // 0.08. The tattoo at 0 is within reach as well, but it is not in this brush's list, so rubbing
  // leaves the ink alone.
  Brush(Child(world, hand.gameObject(), "HandBrush"), *foam.surface, s.rubbed, s.brushRadius, s.brushReach);
  // At z -0.06 this box spans -0.11 to -0.01 in depth and the zones on the arm span -0.06 to 0.04,
  // so the two overlap while the hand is over the tattoo.
  Common::KinematicTrigger<engine::BoxCollider>(Child(world, hand.gameObject(), "HandReach")).size = s.toolReachSize;
  // The tools share one input handler, so the hand and the eraser start inactive; the spray, which
  // comes first, is left active.
  hand.gameObject().SetActive(false);

  auto& stage = Child(world, root, "DoctorHandStageManager").AddComponent<DoctorHandStageManager>();
  Common::Tune(stage, s.handStage);
  stage.DoctorHandController = &hand;
  stage._p3dChangeCounter = foam.counter;
  stage._paintableTexture = foam.surface;
  // This connection is what ends the rubbing: the foam's counter behaviour calls EndStage once
  // enough texels have changed.
  foam.end->OnPaintEnd.Add(&stage, &DoctorHandStageManager::EndStage);
  return stage;
}

// The beam times are fractions of the loop: with a 0.4 second clip, 0.1 and 0.9 show the beam at
// 0.04 seconds and hide it at 0.36. The event names are the constants EreaserDeviceAnim compares
// with, so both sides must keep using them. Fire is the default state, so enabling the animator is
// enough to run the loop.
std::shared_ptr<engine::AnimatorController> DeviceAnimator(const TattooCleaningSettings& s) {
  auto controller = std::make_shared<engine::AnimatorController>("EraserDevice");
  controller->AddClip(Common::Clip("EraserFire", s.eraserFireLength)
                          .AddEvent(s.beamOnAt, std::string(ActivateToolEvent))
                          .AddEvent(s.beamOffAt, std::string(DeactivateToolEvent)));
  controller->AddState(Common::LoopState("Fire", "EraserFire"));
  controller->SetDefaultState("Fire");
  return controller;
}

EreaserStageController& BuildErasing(engine::World& world, GameObject& root, GenericInputHandler& input,
                                     CameraFollower& follower, const Painted& tattoo, const TattooCleaningSettings& s) {
  auto& eraser = Tool<EreaserDeviceController>(world, root, Names::Eraser, s.eraserStart, "LaserEraser", input,
                                               follower, s.eraserDrag, s.eraserEntrance, s.eraserExit);
  Common::Tune(eraser, s.eraserTilt);
  eraser._cameraOffset = s._cameraOffset;
  GameObject& device = Child(world, eraser.gameObject(), Names::EraserDevice);
  auto& anim = device.AddComponent<EreaserDeviceAnim>();
  Common::Tune(anim, s.eraserDevice);
  // The animator sits on the same object as the component that receives its clip events. It starts
  // disabled, or the beam would begin to pulse before On is called.
  anim.animator = &device.AddComponent<engine::Animator>(DeviceAnimator(s));
  anim.animator->SetEnabled(false);
  const auto glow = [&](std::string_view name) {
    auto& sprite = Child(world, device, name).AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "LaserGlow";
    return &sprite;
  };
  anim.sr1 = glow("Glow1");
  anim.sr2 = glow("Glow2");
  GameObject& beam = Child(world, device, Names::Beam);
  // The brush is on the beam object itself, so it erases during the part of each loop when the
  // beam is shown. Erasing means painting the skin colour over the ink.
  Brush(beam, *tattoo.surface, s.skin, s.brushRadius, s.brushReach);
  // This trigger hangs on the eraser rather than on the beam, so it does not come and go with each
  // pulse.
  Common::KinematicTrigger<engine::BoxCollider>(Child(world, eraser.gameObject(), "EraserReach")).size =
      s.toolReachSize;
  beam.SetActive(false);
  anim.ereaser = &beam;
  eraser.anim = &anim;
  eraser.gameObject().SetActive(false);

  auto& stage = Child(world, root, "EreaserStageController").AddComponent<EreaserStageController>();
  stage._eraserDeviceController = &eraser;
  stage._p3dChangeCounter = tattoo.counter;
  tattoo.end->OnPaintEnd.Add(&stage, &EreaserStageController::EndStage);
  return stage;
}

}  // namespace

// Returns the finished root. The settings are read during the build and copied into the
// components, so the scene does not depend on them afterwards.
GameObject& BuildTattooCleaning(engine::World& world, const TattooCleaningSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<TattoCleaningMiniGameManager>(world, Opening, s);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "TattooCleaningCanvas");
  manager._flags = s.flags;
  manager._finishDelay = s.finishDelay;
  GameObject& cameraObject = camera.gameObject();
  auto& input = Common::TouchArea(world, cameraObject, Names::TouchArea, s.touchArea);

  GameObject& arm = ChildAt(world, root, Names::Arm, s.tattooCentre);
  Mesh(arm, "PatientArm");
  const Painted tattoo = PaintedSurface(world, arm, Names::Tattoo, 0.0f, s.ink, s.erasedShare, s);
  // The foam lies at z -0.01, nearer the camera than the tattoo at 0, and so covers it. Its base
  // colour has alpha 0, which leaves the ink visible until a brush lays foam on it.
  const Painted foam =
      PaintedSurface(world, arm, Names::Foam, s.foamDepth, engine::Color{1, 1, 1, 0}, s.rubbedShare, s);

  // Separate zones for the hand and the laser cover the same area, each with its own collider
  // component.
  GameObject& handZone = Child(world, arm, "HandZone", {0.0f, 0.0f, s.foamDepth});
  Common::BoxTrigger(handZone, s.zoneSize);
  handZone.AddComponent<DoctorHandCollider>();
  GameObject& laserZone = Child(world, arm, "LaserZone", {0.0f, 0.0f, s.foamDepth});
  Common::BoxTrigger(laserZone, s.zoneSize);
  laserZone.AddComponent<LaserCollider>();

  // While the spray works the camera rests on the tattoo.
  auto& follower = cameraObject.AddComponent<CameraFollower>();
  // The rest target is at the arm's origin. The tattoo's centre at x -0.65 plus the offset of -1
  // in z gives the camera's own starting position, so with the defaults the view does not shift at
  // the start.
  follower.TargetToFollow = &Child(world, arm, "CameraRest").transform();
  follower.FollowOffset = s.restCameraOffset;

  auto& spraying = BuildSpraying(world, root, arm, input, follower, *foam.surface, s);
  auto& rubbing = BuildRubbing(world, root, input, follower, foam, s);
  auto& erasing = BuildErasing(world, root, input, follower, tattoo, s);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const TattooCleaningLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  auto& master = Child(world, root, "MasterController").AddComponent<MasterController>();
  master.sprayingStageManager = &spraying;
  master.doctorHandStageManager = &rubbing;
  master._ereaserStageController = &erasing;
  // Manager and master controller point at each other: the master reports stages, the manager
  // starts the first one and listens for the win. Both links are weak, so neither keeps the other
  // alive.
  master._tattoCleaningMiniGameManager = &manager;
  manager.masterController = &master;
  Child(world, root, "GameplayManager").AddComponent<TattooCleaningGameplayManager>()._sprayingStageManager = &spraying;
  return root;
}

// The settings are taken by value and moved into the prefab, so later changes to the caller's copy
// do not affect it.
engine::Prefab TattooCleaningTemplate(TattooCleaningSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::TattooCleaning, &BuildTattooCleaning, std::move(settings));
}

}  // namespace MiniGames::TattooCleaning_Minigame
