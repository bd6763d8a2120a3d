/*
 * Assembles the game from code instead of a stored scene. The root gets the manager, camera, touch
 * area, canvas and stage bar at once, while the levels are added as prefabs whose builders run on
 * instantiation. A level builder makes the patient first, then the burn, then the tools, because
 * later parts hold references to earlier ones. Completion comes back through the patient: its bar
 * ends the first two stages and the burn's paint watcher ends the third.
 */
#include "minigames/sun_burn/SunBurnTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/sun_burn/SunBurnBandageBehaviour.h"
#include "minigames/sun_burn/SunBurnCompressBehaviour.h"
#include "minigames/sun_burn/SunBurnLevelManager.h"
#include "minigames/sun_burn/SunBurnMinigameManager.h"
#include "minigames/sun_burn/SunBurnSalveBehaviour.h"
#include "minigames/sun_burn/SunBurnWoundedBehaviour.h"
#include "minigames/sun_burn/SunBurnWoundedTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::SunBurn_Minigame {

using namespace SunBurnScripts;
namespace Names = SunBurnNames;
namespace Paint = PosterPaint_Minigame::PosterPaintScripts;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::SunBurn, Names::Root, Names::Camera};

namespace {

void Mesh(GameObject& object, std::string mesh) { object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh); }

// The painted skin over the burn and the watcher that ends the bandage stage.
engine::paint::PaintSurface& BuildBurn(engine::World& world, GameObject& patient, SunBurnWoundedBehaviour& wounded,
                                       const SunBurnSettings& s) {
  GameObject& burn = Child(world, patient, Names::Burn);
  auto& surface = burn.AddComponent<engine::paint::PaintSurface>();
  surface.size = s.burnSize;
  surface.width = s.burnTexelsX;
  surface.height = s.burnTexelsY;
  surface.baseColor = s.burnColor;
  auto& counter = burn.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  auto& watcher = burn.AddComponent<Paint::ChangeCounterBehaviour>();
  watcher.Counter = &counter;
  // The burn has 32 x 10 = 320 texels, so 272 asks for 85 percent of them. Changing the texel
  // counts changes what this threshold means.
  watcher.PaintValue = s.bandagePaintValue;
  watcher._trend = Paint::Trend::Ascending;
  // The watcher reports to the patient, not the level, so the bandage stage ends through the same
  // OnStageCompleted event as the two bar stages.
  watcher.OnPaintEnd.Add(&wounded, &SunBurnWoundedBehaviour::OnBandageStageCompleted);
  return surface;
}

SunBurnWoundedBehaviour& BuildPatient(engine::World& world, GameObject& level, const SunBurnSettings& s) {
  // The patient stands at the burn's position, so the wound, drops and bar below are laid out as
  // offsets from the burn.
  GameObject& patient = ChildAt(world, level, Names::Patient, s.burn);
  Mesh(patient, "SunBurnPatient");
  auto& wounded = patient.AddComponent<SunBurnWoundedBehaviour>();
  Common::Tune(wounded, s.wounded);
  wounded._animator =
      &patient.AddComponent<engine::Animator>(Common::TriggerController("SunBurnPatient", {"Finish"}, s.clipLength));

  GameObject& wound = Child(world, patient, Names::Wound);
  Common::BoxTrigger(wound, s.woundSize);
  // The patient subscribes to this trigger only when the compress stage begins; here it is just
  // linked.
  wounded._triggerEvent = &wound.AddComponent<SunBurnWoundedTrigger>();

  for (std::size_t i = 0; i < s.waterBlobs.size(); ++i) {
    GameObject& blob = Child(world, patient, std::string(Names::WaterBlob) + std::to_string(i), s.waterBlobs[i]);
    blob.transform().SetLocalScale({s.waterBlobScale, s.waterBlobScale, s.waterBlobScale});
    Mesh(blob, "WaterBlob");
    wounded._waterBlobs.emplace_back(&blob);
  }

  const auto bar = Common::FillBar(world, patient, Names::PatientBar, s.patientBarOffset);
  // The fill's scale and the shown scale cancel out: 0.04 x 25 = 1. Change one and the other has
  // to follow, or the bar changes size.
  bar.fill->gameObject().transform().SetLocalScale({s.patientBarUnit, s.patientBarUnit, s.patientBarUnit});
  wounded._progressBar.Wire(bar);
  wounded._progressBar.shownScale = {s.patientBarScale, s.patientBarScale, s.patientBarScale};
  wounded._progressBar.showSeconds = s.patientBarSeconds;
  wounded._progressBar.hideSeconds = s.patientBarSeconds;
  return wounded;
}

SunBurnCompressBehaviour& BuildCompress(engine::World& world, GameObject& level, const SunBurnSettings& s) {
  // The rig turns the compress's local y towards the skin.
  GameObject& rig = ChildAt(world, level, "CompressRig", {s.burn.x, s.burn.y, s.compressOut.z});
  // A quarter turn about x points local y along world +z, from the compress at z = -1 towards the
  // burn at z = 0. Raising the pad's local y from 0.2 to 0.95 therefore brings it from about z =
  // -0.8 to -0.05, inside the wound trigger's depth of 0.2.
  rig.transform().SetLocalEulerAngles(s.compressRigAngles);
  GameObject& object = ChildAt(world, rig, Names::Compress, s.compressOut);
  auto& compress = object.AddComponent<SunBurnCompressBehaviour>();
  Common::Tune(compress, s.compress);
  // The arrival position and move time are not part of the compress settings, so Tune does not
  // cover them.
  compress._startPosition = s.compressIn;
  compress._initTime = s.compressInitTime;
  object.transform().SetLocalEulerAngles(s.compress._startRotation);

  // The pad starts at its lifted height, clear of the wound, so no press counts before the tool is
  // used.
  GameObject& pad = Child(world, object, Names::CompressPad, {0.0f, s.compress._unUsePosition, 0.0f});
  auto& mesh = pad.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.sharedMesh = "CompressPad";
  mesh.SetBlendShapeCount(1);
  mesh.SetBlendShapeWeight(0, s.compress._defaultShape);
  compress._meshRenderer = &mesh;
  compress._meshObject = &pad;
  // The collider sits on the pad, not on the compress, because only the pad moves in and out on a
  // press; the overlap with the wound has to follow it.
  Common::KinematicTrigger<engine::BoxCollider>(pad).size = s.padSize;
  pad.AddComponent<SunBurnCompressPad>();
  compress._puffParticle = &Child(world, pad, "CompressPuff").AddComponent<engine::ParticleSystem>();
  object.SetActive(false);  // until its stage
  return compress;
}

SunBurnSalveBehaviour& BuildSalve(engine::World& world, GameObject& level, SunBurnWoundedBehaviour& wounded,
                                  const SunBurnSettings& s) {
  GameObject& object = ChildAt(world, level, Names::Salve, s.salveOut);
  Mesh(object, "SalveTube");
  auto& salve = object.AddComponent<SunBurnSalveBehaviour>();
  Common::Tune(salve, s.salve);
  salve._startPosition = s.salveIn;
  salve._initTime = s.salveInitTime;
  // The tube needs the patient directly: squeezing starts the patient's bar and releasing pauses
  // it.
  salve._wounded = &wounded;
  salve._particle = &Child(world, object, "SalveParticle").AddComponent<engine::ParticleSystem>();
  auto controller = Common::TriggerController("SalveTube", {std::string(SunBurnSalveBehaviour::Squeeze)}, s.clipLength);
  // This must equal the name the controller gives its squeeze clip. If none matches, the loop adds
  // no event and the salve never flows.
  const std::string squeeze = "SalveTube" + std::string(SunBurnSalveBehaviour::Squeeze);
  // The event carries 1 because PlayParticle ignores other values. At 0.3 of a one-second clip,
  // the salve starts 0.3 s into the squeeze.
  for (engine::AnimationClip& clip : controller->animationClips)
    if (clip.name == squeeze)
      clip.AddEvent(s.squeezeEventAt, std::string(SunBurnSalveBehaviour::PlayParticleEvent),
                    engine::AnimationEventArg::Int(1));
  // Refresh follows the edit of the clips and comes before the animator receives the controller,
  // so the animator starts with the event in place.
  controller->Refresh();
  salve._animator = &object.AddComponent<engine::Animator>(controller);
  return salve;
}

SunBurnBandageBehaviour& BuildBandage(engine::World& world, GameObject& level, engine::paint::PaintSurface& burn,
                                      const SunBurnSettings& s) {
  GameObject& object = ChildAt(world, level, Names::Bandage, s.bandageOut);
  auto& bandage = object.AddComponent<SunBurnBandageBehaviour>();
  Common::Tune(bandage, s.bandage);
  bandage._startPosition = s.bandageIn;
  bandage._initTime = s.bandageInitTime;
  // The limits are set after Tune, which would otherwise put back the zeros from the settings.
  // With the burn at x = 30 and a reach of 0.9 they are 29.1 and 30.9, or 0.1 past each edge of
  // the 1.6 wide burn.
  bandage._xMinClamp = s.burn.x - s.bandageReach;
  bandage._xMaxClamp = s.burn.x + s.bandageReach;
  GameObject& roll = Child(world, object, Names::BandageRoll);
  Mesh(roll, "BandageRoll");
  bandage._rotateObject = &roll;
  // The brush has an object of its own so that painting can be switched on and off without hiding
  // the roll.
  GameObject& painter = Child(world, object, Names::BandagePainter);
  auto& brush = painter.AddComponent<engine::paint::PaintBrush>();
  // This is the surface the change counter watches, so these strokes are what ends the bandage
  // stage.
  brush.surfaces.push_back(&burn);
  brush.radius = s.brushRadius;
  brush.reach = s.brushReach;
  brush.color = s.bandageColor;
  painter.SetActive(false);  // until the bandage is in place
  bandage._painter = &painter;
  object.SetActive(false);
  return bandage;
}

engine::Prefab LevelTemplate(const SunBurnLevelLayout& layout, const SunBurnSettings& s) {
  const std::string name = Common::VariantObjectName(layout.id);
  // The name and settings are captured by value because the builder runs later, when the caller's
  // references may no longer be valid. Each instantiation builds a fresh level from that copy.
  return {name, [name, s](engine::World& world) -> GameObject& {
            GameObject& root = world.CreateObject(name);
            auto& level = root.AddComponent<SunBurnLevelManager>();
            Common::Tune(level, s.level);
            level._stageScore = s.stageScore;
            level._finishAnimDelay = s.finishAnimDelay;
            SunBurnWoundedBehaviour& wounded = BuildPatient(world, root, s);
            level._wounded = &wounded;
            engine::paint::PaintSurface& burn = BuildBurn(world, wounded.gameObject(), wounded, s);
            // The order of these three is the order of play and has to match StageState: compress
            // 0, salve 1, bandage 2.
            level._stageControllers.emplace_back(&BuildCompress(world, root, s));
            level._stageControllers.emplace_back(&BuildSalve(world, root, wounded, s));
            level._stageControllers.emplace_back(&BuildBandage(world, root, burn, s));
            return root;
          }};
}

void BuildStageBar(engine::World& world, SunBurnMinigameManager& manager, engine::Canvas& canvas,
                   const SunBurnSettings& s) {
  GameObject& bar = Child(world, canvas.gameObject(), Names::StageBar);
  auto& rect = bar.AddComponent<engine::RectTransform>();
  // Anchors and pivot sit at the middle of the canvas's top edge, so the negative y offset moves
  // the bar down from there.
  rect.SetAnchorMin({0.5f, 1.0f});
  rect.SetAnchorMax({0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta(s.stageBarSize);
  rect.SetAnchoredPosition({0.0f, -s.stageBarTop});
  manager._barParent = &bar;
  // Segments share the width equally: 600 / 3 = 200, which puts their left edges at 0, 200 and
  // 400. Their number comes from the settings, not from the stage list, so the two must be kept
  // equal for each stage to light one.
  const float width = s.stageBarSize.x / static_cast<float>(s.stageBarSegments);
  for (int i = 0; i < s.stageBarSegments; ++i) {
    GameObject& segment = Child(world, bar, std::string(Names::StageBarSegment) + std::to_string(i));
    auto& segmentRect = segment.AddComponent<engine::RectTransform>();
    segmentRect.SetAnchorMin({0.0f, 0.5f});
    segmentRect.SetAnchorMax({0.0f, 0.5f});
    segmentRect.SetPivot({0.0f, 0.5f});
    segmentRect.SetSizeDelta({width, s.stageBarSize.y});
    segmentRect.SetAnchoredPosition({width * static_cast<float>(i), 0.0f});
    auto& image = segment.AddComponent<engine::Image>();
    image.sprite = "StageBarSegment";
    // The bar is display only; as a raycast target it could take touches meant for the tools.
    image.raycastTarget = false;
    // The controller has no triggers: enabling the animator is all that StageSuccessBarAnim does
    // to light a segment.
    auto& animator =
        segment.AddComponent<engine::Animator>(Common::TriggerController("StageBarSegment", {}, s.clipLength));
    animator.SetEnabled(false);  // lit when its stage is done
    // The manager takes segments from the front, so adding them left to right makes the bar fill
    // in that direction.
    manager._barAnimators.emplace_back(&animator);
  }
}

}  // namespace

GameObject& BuildSunBurn(engine::World& world, const SunBurnSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<SunBurnMinigameManager>(world, Opening, s);
  manager._finishDelay = s.finishDelay;
  // The trigger name has to stay the one the manager sets in Finish.
  manager._camAnim = &camera.gameObject().AddComponent<engine::Animator>(
      Common::TriggerController("SunBurnCamera", {"Finish"}, s.clipLength));
  // The area's layer 12 must match the camera's event mask, 1 << 12, or touches do not reach the
  // handler that the tools listen to.
  manager._inputHandler = &Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  auto& canvas = Common::GameCanvas(world, root, Names::Canvas);
  manager._miniGameCanvas = &canvas;
  BuildStageBar(world, manager, canvas, s);
  // The prefabs differ only in the name made from the layout's id; all take their values from the
  // same settings.
  for (const SunBurnLevelLayout& level : s.levels) manager._levels.push_back(LevelTemplate(level, s));
  return root;
}

engine::Prefab SunBurnTemplate(SunBurnSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::SunBurn, &BuildSunBurn, std::move(settings));
}

}  // namespace MiniGames::SunBurn_Minigame
