/*
 * Builds the whole piercing scene in code and wires it. BuildPiercingHero makes the root, camera
 * and touch input first, since the band-aids and the roll-on need that input, then both patients,
 * the red skin and the roll-on, and last the flow component that refers to them all. The small
 * builders each make one object, tune it from the settings and return its component, so the caller
 * can connect it. Animator parameters and triggers take their names from the behaviours'
 * constants.
 */
#include "minigames/piercing_hero/PiercingHeroTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/ScrubbedPose.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/piercing_hero/BandAidBehaviour.h"
#include "minigames/piercing_hero/PiercingHeroGameplayManager.h"
#include "minigames/piercing_hero/PiercingHeroMinigameManager.h"
#include "minigames/piercing_hero/PiercingHeroScene.h"
#include "minigames/piercing_hero/RingPiercingBehaviour.h"
#include "minigames/piercing_hero/RollOnController.h"
#include "minigames/piercing_hero/StickPiercingBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::PiercingHero_Minigame {

using namespace PiercingHeroScripts;
namespace Names = PiercingHeroNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

// The same game type is used by PiercingHeroTemplate below and by the manager when it asks for the
// selected rewarded item, so the three have to change together.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::PieringHero, Names::Root, Names::Camera};
using Common::ChildAt;
using engine::GameObject;

namespace {

using Gameplay = PiercingHeroGameplayManager;

// An object whose pose follows its animator's "Progress" through keyed poses.
void Posed(GameObject& object, engine::Animator& animator, const std::vector<Common::PoseKey>& keys) {
  auto& pose = object.AddComponent<Common::ScrubbedPose>();
  pose._animator = &animator;
  // Band-aid strips are posed through here too, although their progress is written under
  // BandAidBehaviour's own constant. The two constants must hold the same name, or the strip would
  // not follow the drag.
  pose._parameter = std::string(RingPiercingBehaviour::ProgressParameter);
  pose._keys = keys;
}

RingPiercingBehaviour& BuildRing(engine::World& world, GameObject& patient, int index, engine::Vector3 position,
                                 const PiercingHeroSettings& s) {
  GameObject& object = Child(world, patient, std::string(Names::RingPrefix) + std::to_string(index), position);
  // The camera's event mask is 1 << 10 and this layer is 10; a piece on a layer outside the mask
  // would get no presses.
  object.SetLayer(s.touchArea.layer);
  auto& ring = object.AddComponent<RingPiercingBehaviour>();
  Common::Tune(ring, s.ring);
  // Set after Tune, which assigns the settings struct whole and would put _index back to its
  // default of 0 for each ring.
  ring._index = index;
  ring._collider = &Common::SolidBox(object, s.ringSize);
  auto& animator = object.AddComponent<engine::Animator>(
      Common::ScrubbedController("Ring", std::string(RingPiercingBehaviour::ProgressParameter), s.clipLength));
  ring._animator = &animator;
  GameObject& model = Child(world, object, Names::RingModel);
  model.AddComponent<engine::MeshRenderer>().mesh = "RingPiercing";
  // Only the model is posed. The collider sits on the parent, so the press area stays put while
  // the model swings open and shrinks to nothing.
  Posed(model, animator, s.ringPoses);
  return ring;
}

StickPiercingBehaviour& BuildStick(engine::World& world, GameObject& patient, engine::Vector3 position,
                                   const Gameplay::Rings& rings, const PiercingHeroSettings& s) {
  // The holder takes the layout position, which leaves the stick's own local x free for its
  // limits: -0.15, -0.3 and -0.45 are measured from the holder, as is the way out at -3.
  GameObject& holder = Child(world, patient, "StickHolder", position);
  holder.AddComponent<StickPiercingController>();
  GameObject& object = Child(world, holder, Names::Stick);
  object.SetLayer(s.touchArea.layer);
  object.AddComponent<engine::MeshRenderer>().mesh = "StickPiercing";
  auto& stick = object.AddComponent<StickPiercingBehaviour>();
  Common::Tune(stick, s.stick);
  stick._collider = &Common::SolidBox(object, s.stickSize);
  stick._ringPiercingBehaviours = rings;
  // Before any ring opens it goes only as far as the first one lets it.
  stick._maximumYMovement = s.stick._firstPos;
  return stick;
}

BandAidBehaviour& BuildBandAid(engine::World& world, GameObject& patient, engine::Vector3 position,
                               GenericInputHandler& input, const PiercingHeroSettings& s) {
  GameObject& object = Child(world, patient, Names::BandAid, position);
  auto& bandAid = object.AddComponent<BandAidBehaviour>();
  Common::Tune(bandAid, s.bandAid);
  bandAid._inputManager = &input;
  // Declares the entry trigger and the progress value that BandAidBehaviour writes; the strip's
  // pose reads that value from this same animator.
  auto& animator = object.AddComponent<engine::Animator>(
      Common::TriggerController("BandAid", {std::string(BandAidBehaviour::EnterTrigger)}, s.clipLength,
                                {std::string(BandAidBehaviour::ProgressParameter)}));
  bandAid._anim = &animator;
  GameObject& strip = Child(world, object, Names::BandAidStrip);
  strip.AddComponent<engine::MeshRenderer>().mesh = "BandAid";
  Posed(strip, animator, s.bandAidPoses);
  object.SetActive(false);  // until its stage
  return bandAid;
}

// What BuildPatient hands back for wiring. The raw pointers serve only during the build; the flow
// keeps them as weak references.
struct Patient {
  GameObject* object;
  Gameplay::Rings rings;
  StickPiercingBehaviour* stick;
  BandAidBehaviour* bandAid;
  engine::Animator* animator;
};

Patient BuildPatient(engine::World& world, GameObject& root, std::string_view name, const PiercingPatientLayout& layout,
                     GenericInputHandler& input, const PiercingHeroSettings& s) {
  Patient patient{};
  GameObject& object = ChildAt(world, root, name, s.spot);
  object.AddComponent<engine::MeshRenderer>().mesh = std::string(name);
  patient.object = &object;
  patient.animator = &object.AddComponent<engine::Animator>(
      Common::TriggerController("Patient", {std::string(Gameplay::PatientGameEndTrigger)}, s.clipLength));
  // Rings are built before the stick, because BuildStick copies the list and would otherwise get
  // an empty one. The loop index becomes both the name, Ring0 to Ring2, and the ring's place,
  // which the stick's three limits follow.
  for (int i = 0; i < static_cast<int>(layout.rings.size()); ++i)
    patient.rings.emplace_back(&BuildRing(world, object, i, layout.rings[static_cast<std::size_t>(i)], s));
  patient.stick = &BuildStick(world, object, layout.stick, patient.rings, s);
  patient.bandAid = &BuildBandAid(world, object, layout.bandAid, input, s);
  return patient;
}

RollOnController& BuildRollOn(engine::World& world, GameObject& root, GenericInputHandler& input,
                              std::shared_ptr<engine::Material> redMat, const PiercingHeroSettings& s) {
  GameObject& object = ChildAt(world, root, Names::RollOn, s.spot);
  auto& rollOn = object.AddComponent<RollOnController>();
  // The controller carries two settings structs, the shared drag tool's and its own, and each call
  // fills one of them.
  Common::Tune(rollOn, s.rollOnDrag);
  Common::Tune(rollOn, s.rollOn);
  rollOn._inputManager = &input;
  rollOn._targetPosWithoutLerp = &Child(world, object, "RollOnTarget").transform();
  // The start is given in world units, as is the spot: x -19.8 against -17.6 puts the body 2.2 to
  // the left of its parent.
  GameObject& body = ChildAt(world, object, Names::RollOnBody, s.rollOnStart);
  body.AddComponent<engine::MeshRenderer>().mesh = "RollOn";
  body.AddComponent<RollOnBehaviour>();
  rollOn._movingObject = &body;
  GameObject& trail = Child(world, body, Names::RollOnTrail);
  trail.AddComponent<engine::TrailRenderer>();
  // Trail and particles both start switched off, so neither shows while the roll-on waits outside
  // the view.
  trail.SetActive(false);
  rollOn._trail = &trail;
  GameObject& particles = Child(world, body, Names::CleaningParticles);
  particles.AddComponent<engine::ParticleSystem>().main.playOnAwake = true;
  particles.SetActive(false);
  rollOn._cleaningParticles = &particles;
  rollOn._redMat = std::move(redMat);
  return rollOn;
}

}  // namespace

GameObject& BuildPiercingHero(engine::World& world, const PiercingHeroSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<PiercingHeroMinigameManager>(world, Opening, s);
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController(
      "Camera", {std::string(Gameplay::CameraRollonTrigger), std::string(Gameplay::CameraGameEndTrigger)},
      s.clipLength));
  // One input serves both band-aids and the roll-on. They do not compete for drags, as each
  // band-aid subscribes only after its own stage has begun.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "PiercingHeroCanvas");

  const Patient standard = BuildPatient(world, root, Names::DefaultPatient, s.defaultPatient, input, s);
  const Patient rewarded = BuildPatient(world, root, Names::RewardedPatient, s.rewardedPatient, input, s);
  rewarded.object->SetActive(false);  // swapped in by the rewarded item

  GameObject& redSkin = ChildAt(world, root, Names::RedSkin, s.spot + s.redSkinOffset);
  auto redMat = std::make_shared<engine::Material>("RedSkin", "Transparent");
  auto& redRenderer = redSkin.AddComponent<engine::MeshRenderer>();
  redRenderer.mesh = "RedSkin";
  redRenderer.SetMaterial(redMat);
  // The roll-on is handed the same shared material that the skin's renderer was given; through it
  // the cleaning reaches the red skin.
  RollOnController& rollOn = BuildRollOn(world, root, input, redMat, s);

  auto& flow = Child(world, root, "PiercingHeroGameplay").AddComponent<Gameplay>();
  // Brings in _totalPieces, 4 by default, which must equal one patient's rings plus the stick.
  // Changing the number of rings in the layout means changing it too.
  Common::Tune(flow, s.flow);
  flow._ringPiercingBehaviour = standard.rings;
  flow._stickPiercingBehaviour = standard.stick;
  flow._bandAidBehaviour = standard.bandAid;
  flow._patientAnimator = standard.animator;
  flow._defaultChar = standard.object;
  flow._ringPiercingBehaviourRewarded = rewarded.rings;
  flow._stickPiercingBehaviourRewarded = rewarded.stick;
  flow._bandAidBehaviourRewarded = rewarded.bandAid;
  flow._patientAnimatorRewarded = rewarded.animator;
  flow._rewardedChar = rewarded.object;
  // Item 1 is the rewarded patient: the offers and the wheel show it.
  manager._hasRewardedObjects = true;
  manager.RewardedObjectsShowIs3D = true;
  // The object listed here is the one SwitchToRewarded activates, and its item number has to agree
  // with RewardedPatientItem.
  manager.RewardedSceneObjectsHideable.Object = {rewarded.object};
  flow._rollOnController = &rollOn;
  flow._cameraAnimator = &cameraAnimator;
  manager._gamePlayManager = &flow;
  return root;
}

// Takes the settings by value, so a caller can adjust its own copy and move it in;
// BuildPiercingHero then only reads them.
engine::Prefab PiercingHeroTemplate(PiercingHeroSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::PieringHero, &BuildPiercingHero, std::move(settings));
}

}  // namespace MiniGames::PiercingHero_Minigame
