/*
 * Builds the level's object tree from the settings and wires its components to each other by
 * pointer. The camera and its touch area come first, because the one input handler made there
 * feeds the tube, the cream watch and the ring. The finger follows, then the tube that paints on
 * it, then the ring that bends its shapes. The flow component comes last, since it takes pointers
 * to nearly everything before it. Nothing is played here: the flow's stages run on what this
 * wiring hands them.
 */
#include "minigames/ring_stuck/RingStuckTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragToolRig.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/ring_stuck/CreamBehaviour.h"
#include "minigames/ring_stuck/CreamController.h"
#include "minigames/ring_stuck/RingController.h"
#include "minigames/ring_stuck/RingStuckGameplayManager.h"
#include "minigames/ring_stuck/RingStuckMinigameManager.h"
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
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::RingStuck_Minigame {

using namespace RingStuckScripts;
namespace Names = RingStuckNames;
using Common::BlendShaped;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

// The game type here must stay the same as the one given to MiniGameTemplate at the end.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::RingStuck, Names::Root, Names::Camera};

namespace {

engine::ParticleSystem& CreamParticles(engine::World& world, GameObject& parent, std::string_view name,
                                       const RingStuckSettings& s) {
  auto& particles = Child(world, parent, name).AddComponent<engine::ParticleSystem>();
  particles.main.playOnAwake = true;
  particles.main.loop = true;
  particles.main.startLifetime = engine::MinMaxCurve(s.particleLifetime);
  // The system plays and loops from the start, so a rate of zero is what keeps it empty until the
  // cream watch, which gets both emitters, raises it.
  particles.emission.rateOverTime = engine::MinMaxCurve(0.0f);
  return particles;
}

// Plain pointers to what BuildFinger made, used only to pass them on while the scene is built; the
// struct owns none of them.
struct Finger {
  GameObject* finger;
  engine::SkinnedMeshRenderer* skin;
  engine::SkinnedMeshRenderer* skinSecond;
  engine::SkinnedMeshRenderer* overRing;
  engine::paint::PaintSurface* cream;
  CreamBehaviour* watch;
};

// Makes the three swollen meshes and the paintable cream surface under one finger object. The
// watch leaves here without its particles, because they hang from the tube's tip, which BuildTube
// makes later.
Finger BuildFinger(engine::World& world, GameObject& patient, GenericInputHandler& input, const RingStuckSettings& s) {
  GameObject& finger = ChildAt(world, patient, Names::Finger, s.fingerPosition);
  auto& skin = BlendShaped(Child(world, finger, Names::FingerSkin), "SwollenFinger", 2);
  auto& skinSecond = BlendShaped(Child(world, finger, "FingerSkinSecond"), "SwollenFingerSecond", 2);
  auto& overRing = BlendShaped(Child(world, finger, "FingerOverRing"), "SwollenFingerOverRing", 1);
  // The finger starts fully swollen, shape 0 at 100 on all three meshes; the ring controller gets
  // these same meshes to change as the ring moves.
  for (engine::SkinnedMeshRenderer* shape : {&skin, &skinSecond, &overRing}) shape->SetBlendShapeWeight(0, 100.0f);

  GameObject& creamObject = Child(world, finger, Names::CreamSurface, s.creamSurfaceOffset);
  auto& surface = creamObject.AddComponent<engine::paint::PaintSurface>();
  surface.size = s.creamSize;
  // The defaults spread 1.0 by 2.0 units over 10 by 20 texels: squares of 0.1, 200 in all. The
  // cream threshold is a plain count, so 150 means three quarters of the surface; at 20 by 40
  // texels the same 150 would be under a fifth. Change the two together.
  surface.width = s.creamTexelsX;
  surface.height = s.creamTexelsY;
  surface.baseColor = s.skinColor;
  auto& counter = creamObject.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  // The trigger sits on the same object as the cream watch and the painted surface, so the three
  // keep one position.
  Common::BoxTrigger(creamObject, s.fingerTriggerSize);
  auto& watch = creamObject.AddComponent<CreamBehaviour>();
  Common::Tune(watch, s.cream);
  watch._inputManager = &input;
  watch._painterCounter = &counter;
  watch._blendShape = &BlendShaped(creamObject, "FingerCream", 1);
  return {&finger, &skin, &skinSecond, &overRing, &surface, &watch};
}

CreamController& BuildTube(engine::World& world, GameObject& root, GenericInputHandler& input, Finger& finger,
                           const RingStuckSettings& s) {
  // This parent hangs from the root, not from the finger, so it does not follow fingerPosition. By
  // default both it and the cream surface lie at (0, 1, -0.25); move one and the other must be
  // moved too.
  GameObject& area = ChildAt(world, root, "CreamParent", s.tubeParentPosition);
  // It starts 5 units to the right, outside the drag range of -1.2 to 1.2; the entrance slide set
  // below brings it in.
  GameObject& tubeObject = Child(world, area, Names::CreamTube, {s.tubeStartX, 0.0f, 0.0f});
  tubeObject.AddComponent<engine::MeshRenderer>().mesh = "CreamTube";
  Common::KinematicBody(tubeObject);
  // The collider is on the tube and the brush on its tip, so touching the finger's trigger and
  // painting are judged from different objects.
  tubeObject.AddComponent<engine::BoxCollider>().size = s.tubeColliderSize;
  auto& tube = Common::SelfMovingTool<CreamController>(world, area, tubeObject, input, s.tubeDrag);
  Common::Tune(tube, s.tubeExit);
  tube._entrance = s.tubeEntrance;

  GameObject& tip = Child(world, tubeObject, Names::CreamTubeTip);
  auto& brush = tip.AddComponent<engine::paint::PaintBrush>();
  // The finger's cream is the brush's one target, which is why the finger has to be built before
  // the tube.
  brush.surfaces.push_back(finger.cream);
  brush.radius = s.brushRadius;
  brush.reach = s.brushReach;
  brush.color = s.creamColor;
  // The emitters hang from the tip and so travel with the tube, but the finger's watch controls
  // them; this completes its wiring.
  finger.watch->_particles = &CreamParticles(world, tip, "CreamParticles", s);
  finger.watch->_particles2 = &CreamParticles(world, tip, "CreamParticles2", s);
  return tube;
}

}  // namespace

GameObject& BuildRingStuck(engine::World& world, const RingStuckSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<RingStuckMinigameManager>(world, Opening, s);
  // Camera and patient share this trigger list, taken from the flow's own constant so that the
  // names cannot drift apart.
  const std::vector<std::string> finish{std::string(RingStuckGameplayManager::FinishTrigger)};
  auto& cameraAnimator =
      camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController("Camera", finish, s.clipLength));
  // The area's layer, 9, has to match the camera's event mask, 1 << 9; change one and the other
  // must follow.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "RingStuckCanvas");

  GameObject& patient = ChildAt(world, root, Names::Patient, s.fingerPosition);
  auto& patientAnimator =
      patient.AddComponent<engine::Animator>(Common::TriggerController("Patient", finish, s.clipLength));
  Finger finger = BuildFinger(world, patient, input, s);
  CreamController& tube = BuildTube(world, root, input, finger, s);

  GameObject& ringParent = Child(world, *finger.finger, "RingParent");
  // By the settings' swelling formula this height is the zero point: (-0.43 + 0.43) / 3.531 = 0.
  // At the release height it gives (3.101 + 0.43) / 3.531 = 1. A new start height needs a new
  // offset and span.
  GameObject& ringObject = Child(world, ringParent, Names::Ring, s.ringPosition);
  ringObject.AddComponent<engine::MeshRenderer>().mesh = "StuckRing";
  auto& ringMarker = ringObject.AddComponent<RingBehaviour>();
  // The controller lives on its own object under the root and moves the ring through
  // _movingObject, so its own transform plays no part in the ring's height.
  auto& ring = Child(world, root, "RingControl").AddComponent<RingController>();
  Common::Tune(ring, s.ring);
  ring._inputManager = &input;
  ring._movingObject = &ringObject;
  ring._blendShape = finger.skin;
  ring._blendShapeSecond = finger.skinSecond;
  ring._blendShapeOverRing = finger.overRing;

  GameObject& tutorial = Child(world, root, Names::Tutorial, s.tutorialPosition);
  tutorial.AddComponent<engine::MeshRenderer>().mesh = "SwipeHand";
  auto& tutorialAnimator = tutorial.AddComponent<engine::Animator>(
      Common::TriggerController("Tutorial", {std::string(RingStuckGameplayManager::StartTrigger)}, s.clipLength));

  // Every level plays this one scene; each level's variant object only marks it.
  for (const RingStuckLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  auto& flow = Child(world, root, "RingStuckGameplay").AddComponent<RingStuckGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._creamBehaviour = finger.watch;
  flow._ringBehaviour = &ringMarker;
  flow._creamController = &tube;
  flow._ringController = &ring;
  // BuildTube returns just the controller, so the area is found again as the tube's parent.
  if (engine::Transform* creamParent = tube.transform().parent()) flow._creamParent = &creamParent->gameObject();
  flow._ringParent = &ringParent;
  flow._patientAnimator = &patientAnimator;
  flow._cameraAnimator = &cameraAnimator;
  flow._tutorialAnimator = &tutorialAnimator;
  return root;
}

// The settings are taken by value and moved on, so later changes to the caller's copy do not reach
// the template.
engine::Prefab RingStuckTemplate(RingStuckSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::RingStuck, &BuildRingStuck, std::move(settings));
}

}  // namespace MiniGames::RingStuck_Minigame
