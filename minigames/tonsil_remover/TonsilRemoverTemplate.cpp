/*
 * Builds the whole throat scene in code from one settings value and wires its components to each
 * other by pointer. BuildTonsilRemover works from the root outward: camera and touch input,
 * patient with tongue and uvula, the two tools, the stones, and last the money and flow
 * components. The order follows the pointers: the stick takes the tongue's animator, the laser
 * takes the uvula, and the stones take the laser's object. BuildStick and BuildLaser hand back
 * their controllers, from which the flow reaches the rest of each tool.
 */
#include "minigames/tonsil_remover/TonsilRemoverTemplate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/tonsil_remover/LaserController.h"
#include "minigames/tonsil_remover/RockBehaviour.h"
#include "minigames/tonsil_remover/RockDestroyerMoneyManager.h"
#include "minigames/tonsil_remover/StickController.h"
#include "minigames/tonsil_remover/TonsilRemoverGameplayManager.h"
#include "minigames/tonsil_remover/TonsilRemoverMinigameManager.h"
#include "minigames/tonsil_remover/ToolStageAnimation.h"
#include "minigames/tonsil_remover/UvulaBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::TonsilRemover_Minigame {

using namespace TonsilRemoverScripts;
namespace Names = TonsilRemoverNames;
namespace Clips = TonsilRemoverClips;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::TonsilRemover, Names::Root, Names::Camera};

namespace {

// Adds a renderer on each call, so an object should pass through here once.
void Mesh(GameObject& object, std::string mesh) { object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh); }

// The trigger and float names must be the ones the components set later, so callers pass the
// TonsilRemoverClips constants. All triggers of one controller share a single clip length.
engine::Animator& Triggered(GameObject& object, const std::string& name, std::vector<std::string> triggers,
                            float clipLength, std::vector<std::string> floats = {}) {
  return object.AddComponent<engine::Animator>(Common::TriggerController(name, triggers, clipLength, floats));
}

// The names are string views, while the helpers they go to take owning strings.
std::string S(std::string_view v) { return std::string(v); }

struct Tools {
  StickController* stick;
  LaserController* laser;
};

// Puts two components on one object that share its animator: the behaviour plays entrance and
// exit, the controller gets the same animator plus the tongue's, so one drag can move both.
StickController& BuildStick(engine::World& world, GameObject& root, GenericInputHandler& input,
                            engine::Animator& tongue, const TonsilRemoverSettings& s) {
  GameObject& stick = ChildAt(world, root, Names::Stick, s.stickPosition);
  Mesh(stick, "TongueDepressor");
  auto& anim = Triggered(stick, "TongueDepressor", {S(Clips::StickEnter), S(Clips::StickMovement), S(Clips::StickExit)},
                         s.clipLength, {S(Clips::Progress)});
  auto& behaviour = stick.AddComponent<StickBehaviour>();
  Common::Tune(behaviour, s.stageAnimation);
  behaviour.anim = &anim;
  auto& controller = stick.AddComponent<StickController>();
  Common::Tune(controller, s.stick);
  controller._inputManager = &input;
  controller._tongueAnim = &tongue;
  controller._stickAnim = &anim;
  // Switched off after the wiring is complete; the flow receives this object so that it can show
  // the tool at its stage.
  stick.SetActive(false);
  return controller;
}

// The laser carries its muzzle, the point behind it and the beam as children, so all of them turn
// with it.
LaserController& BuildLaser(engine::World& world, GameObject& root, GenericInputHandler& input, UvulaBehaviour& uvula,
                            const TonsilRemoverSettings& s) {
  GameObject& laser = ChildAt(world, root, Names::Laser, s.laserPosition);
  Mesh(laser, "Laser");
  auto& anim =
      Triggered(laser, "Laser",
                {S(Clips::LaserStageStart), S(Clips::LaserTapped), S(Clips::LaserReleased), S(Clips::LaserStageEnd)},
                s.clipLength);
  auto& behaviour = laser.AddComponent<LaserBehaviour>();
  Common::Tune(behaviour, s.stageAnimation);
  behaviour.anim = &anim;
  // Taken from the stone list, not left at the default of 6, because the stage ends when the
  // destroyed count equals this number. With four stones and a total of 6 it would not end.
  behaviour.totalRockCount = static_cast<int>(s.stones.size());
  GameObject& muzzle = Child(world, laser, Names::Muzzle, s.muzzleLocal);
  GameObject& back = Child(world, laser, Names::RayBack, s.rayBackLocal);
  // The beam leaves the muzzle away from the point behind it.
  const engine::Vector3 along = engine::Normalized(s.muzzleLocal - s.rayBackLocal);
  GameObject& beam = Child(world, laser, Names::Beam, s.muzzleLocal);
  Mesh(beam, "LaserBeam");
  // With the default layout the direction is (-0.1, 0, 0) minus the origin, normalized to (-1, 0,
  // 0), so the end lies at local x = -0.1 - 1.0 = -1.1. From the laser's x of 0.9 that is world x
  // = -0.2, the depth of the stones. The muzzle and the point behind it must differ, or there is
  // no direction to normalize.
  Child(world, laser, Names::BeamEnd, s.muzzleLocal + along * s.beamEndDistance);
  auto& controller = laser.AddComponent<LaserController>();
  Common::Tune(controller, s.laser);
  controller._inputManager = &input;
  controller._laserAnim = &anim;
  controller.originalRay = &muzzle.transform();
  // Holds the point behind the muzzle, not a direction vector; the direction comes from the pair
  // of transforms and so follows the laser's rotation.
  controller.rayDirection = &back.transform();
  controller._laserBehaviour = &behaviour;
  controller._uvulaBehaviour = &uvula;
  laser.SetActive(false);
  return controller;
}

void BuildStones(engine::World& world, GameObject& root, GameObject& laser, const TonsilRemoverSettings& s) {
  // With an empty list the total is 0, but the count is compared after it has been raised to at
  // least 1, so the two could not meet. The error is logged and the build goes on.
  if (s.stones.empty()) engine::Debug::LogError("TonsilRemover template: no stones; the laser stage cannot end");
  for (std::size_t i = 0; i < s.stones.size(); ++i) {
    GameObject& stone = ChildAt(world, root, S(Names::StonePrefix) + std::to_string(i), s.stones[i].position);
    // The layer has to be in the laser's rayMask: bit 18 is 0x40000 and the uvula's bit 19 is
    // 0x80000, together 0xC0000.
    stone.SetLayer(s.laser.stoneLayer);
    Mesh(stone, "TonsilStone");
    Common::SolidBox(stone, s.stoneSize);
    Triggered(stone, "TonsilStone", {S(Clips::RockExploding)}, s.clipLength, {S(Clips::Progress)});
    GameObject& ring = Child(world, stone, Names::BurnRing, s.ringLocal);
    auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "BurnRing";
    // Each stone gets a material of its own, since the fill is a material property and one shared
    // material would fill all the rings together.
    auto material = std::make_shared<engine::Material>("BurnRing", "Sprites/Fill");
    material->SetFloat(Common::FillProperty, 1.0f);
    sprite.SetSharedMaterial(std::move(material));
    // The ring stays hidden until it is activated through the pointer its stone receives below.
    ring.SetActive(false);
    auto& rock = stone.AddComponent<RockBehaviour>();
    Common::Tune(rock, s.rock);
    rock._progressFillerGo = &ring;
    rock._laser = &laser;
    rock._isLeft = s.stones[i].isLeft;
  }
}

}  // namespace

// Its address goes to MiniGameTemplate, so the parameters and the return type have to stay as that
// call expects.
GameObject& BuildTonsilRemover(engine::World& world, const TonsilRemoverSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<TonsilRemoverMinigameManager>(world, Opening, s);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "TonsilRemoverCanvas");
  GameObject& cameraObject = camera.gameObject();
  cameraObject.transform().SetEulerAngles(s.cameraEuler);
  auto& cameraAnimator =
      Triggered(cameraObject, "TonsilCamera", {S(Clips::CameraLaserStage), S(Clips::CameraGameEnd)}, s.clipLength);
  // One input handler serves both tools. The area is on layer 9 and the camera's event mask is 1
  // << 9, so a change to one needs the same change to the other.
  auto& input = Common::TouchArea(world, cameraObject, Names::TouchArea, s.touchArea);

  GameObject& patient = ChildAt(world, root, Names::Patient, {0.0f, 0.0f, 0.0f});
  Mesh(patient, "PatientOpenMouth");
  auto& patientAnimator = Triggered(patient, "Patient", {S(Clips::PatientSingGameEnd)}, s.clipLength);
  GameObject& tongue = ChildAt(world, patient, Names::Tongue, s.tonguePosition);
  Mesh(tongue, "Tongue");
  // Unlike the other animators here, the tongue's has no trigger; it is driven by the Progress
  // float.
  auto& tongueAnimator =
      tongue.AddComponent<engine::Animator>(Common::ScrubbedController("Tongue", S(Clips::Progress), s.clipLength));

  GameObject& uvulaObject = ChildAt(world, patient, Names::Uvula, s.uvulaPosition);
  uvulaObject.SetLayer(s.uvulaLayer);
  // Must be on the same object as UvulaBehaviour, which looks for its mesh there in Awake.
  uvulaObject.AddComponent<engine::SkinnedMeshRenderer>().sharedMesh = "Uvula";
  Common::SolidBox(uvulaObject, s.uvulaSize);
  auto& uvula = uvulaObject.AddComponent<UvulaBehaviour>();
  Common::Tune(uvula, s.uvula);

  auto& stick = BuildStick(world, root, input, tongueAnimator, s);
  auto& laser = BuildLaser(world, root, input, uvula, s);
  BuildStones(world, root, laser.gameObject(), s);

  auto& money = Child(world, root, "RockDestroyerMoneyManager").AddComponent<RockDestroyerMoneyManager>();
  // The left and right counts come from the settings and are not derived from the stone list,
  // which by default has three on each side; a new layout needs both edited.
  Common::Tune(money, s.rockMoney);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const TonsilRemoverLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  auto& flow = Child(world, root, "GameplayManager").AddComponent<TonsilRemoverGameplayManager>();
  Common::Tune(flow, s.gameplay);
  // The builders return only the controllers, so the behaviours are looked up on the same objects.
  flow._stickBehaviour = stick.GetComponent<StickBehaviour>();
  flow._laserBehaviour = laser.GetComponent<LaserBehaviour>();
  flow._stickController = &stick;
  flow._laserController = &laser;
  flow._stick = &stick.gameObject();
  flow._laser = &laser.gameObject();
  flow._patientAnimator = &patientAnimator;
  flow._cameraAnimator = &cameraAnimator;
  return root;
}

// The settings are taken by value and moved on, so later changes to the caller's copy do not reach
// the template.
engine::Prefab TonsilRemoverTemplate(TonsilRemoverSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::TonsilRemover, &BuildTonsilRemover, std::move(settings));
}

}  // namespace MiniGames::TonsilRemover_Minigame
