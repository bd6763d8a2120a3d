/*
 * Builds the whole nail scene from NailRemoveSettings and wraps the builder as a prefab. The build
 * order follows the references: the camera and its touch area give the input handler that the
 * pincher, roll-on and plasters share, the roll-on needs the wound, the foot camera needs the
 * pincher's transform, and the flow component needs nearly everything, so it comes last. The
 * components then work together through these pointers and their events.
 */
#include "minigames/nail_remove/NailRemoveTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragToolRig.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/nail_remove/FootCam.h"
#include "minigames/nail_remove/NailRemoveGameplayManager.h"
#include "minigames/nail_remove/NailRemoveMinigameManager.h"
#include "minigames/nail_remove/PincherBehaviour.h"
#include "minigames/nail_remove/PincherController.h"
#include "minigames/nail_remove/PlasterBandBehaviour.h"
#include "minigames/nail_remove/RollOnBehaviour.h"
#include "minigames/nail_remove/RollOnController.h"
#include "minigames/nail_remove/WoundBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::NailRemove_Minigame {

using namespace NailRemoveScripts;
namespace Names = NailRemoveNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::NailRemove, Names::Root, Names::Camera};
using Common::ChildAt;
using engine::GameObject;

namespace {

// Carries what later build steps wire up: the wound goes to the roll-on and the flow, the sprite
// to the flow's fade.
struct Toe {
  GameObject* nail;
  WoundBehaviour* wound;
  engine::SpriteRenderer* woundSprite;
};

Toe BuildToe(engine::World& world, GameObject& root, const NailRemoveSettings& s) {
  GameObject& foot = ChildAt(world, root, Names::Foot, s.footPosition);
  foot.AddComponent<engine::MeshRenderer>().mesh = "Foot";

  GameObject& woundObject = ChildAt(world, root, Names::Wound, s.woundPosition);
  // By default the wound is on layer 7, the nail on 8 and the touch area on 9, and the camera's
  // event mask is 1 << 9, so pointer events go to the touch area and not to the toe's colliders.
  woundObject.SetLayer(WoundLayer);
  // By default the box is 0.08 deep around z 0.005, so it spans -0.035 to 0.045, and the roll-on,
  // which waits at z -0.01, meets it once it is over the wound.
  Common::BoxTrigger(woundObject, s.woundSize);
  auto& sprite = woundObject.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "NailWound";
  auto& wound = woundObject.AddComponent<WoundBehaviour>();
  Common::Tune(wound, s.wound);
  // The parameter name comes from WoundBehaviour's own constant, so the controller and the
  // component that drives it cannot disagree on it.
  wound._animator = &woundObject.AddComponent<engine::Animator>(
      Common::ScrubbedController("WoundHealing", std::string(WoundBehaviour::MotionTimeParameter), s.woundClipLength));
  wound._loadingBar.Wire(Common::FillBar(world, woundObject, Names::WoundBar, s.woundBarPosition));

  GameObject& nail = ChildAt(world, root, Names::Nail, s.nailPosition);
  nail.SetLayer(NailLayer);
  nail.AddComponent<engine::MeshRenderer>().mesh = "IngrownNail";
  Common::SolidBox(nail, s.nailSize);
  return {&nail, &wound, &sprite};
}

// The body, the controller and the bar sit on the pincher, while the jaw is a child of it, so the
// jaw can be pulled along its local z without moving the rest.
PincherBehaviour& BuildPincher(engine::World& world, GameObject& root, GenericInputHandler& input,
                               const NailRemoveSettings& s) {
  GameObject& pincherRig = Child(world, root, "PincherRig");
  GameObject& pincher = ChildAt(world, pincherRig, Names::Pincher, s.pincherPosition);
  pincher.AddComponent<engine::MeshRenderer>().mesh = "Pincher";
  Common::KinematicBody(pincher);
  auto& controller = Common::SelfMovingTool<PincherController>(world, root, pincher, input, s.pincherDrag);
  Common::Tune(controller, s.pincher);
  GameObject& jaw = Child(world, pincher, Names::PincherJaw);
  jaw.AddComponent<engine::MeshRenderer>().mesh = "PincherJaw";
  // The grip's collider is on the jaw, not on the pincher, so it travels with the jaw during the
  // pull.
  auto& grip = jaw.AddComponent<engine::SphereCollider>();
  grip.radius = s.jawRadius;
  grip.isTrigger = true;
  controller._pincher = &jaw;

  auto& behaviour = pincher.AddComponent<PincherBehaviour>();
  Common::Tune(behaviour, s.pincherBar);
  behaviour.Controller = &controller;
  const Common::FillBarObjects bar = Common::FillBar(world, pincher, Names::PincherBar, s.pincherBarPosition);
  bar.parent->transform().SetLocalScale(s.pincherBarScale);  // its authored scale; hidden when it starts
  behaviour._loadingBar.Wire(bar);
  return behaviour;
}

// The wound must already exist, because the rubbing component is wired to it here.
RollOnController& BuildRollOn(engine::World& world, GameObject& root, GenericInputHandler& input, WoundBehaviour& wound,
                              const NailRemoveSettings& s) {
  // By default it waits at x -1.5, outside its drag range of -0.3 to 0.1, until the entrance
  // brings it in.
  GameObject& rollOn = ChildAt(world, Child(world, root, "RollOnRig"), Names::RollOn, s.rollOnPosition);
  rollOn.AddComponent<engine::MeshRenderer>().mesh = "RollOn";
  auto& ball = Common::KinematicTrigger<engine::SphereCollider>(rollOn);
  ball.radius = s.rollOnRadius;
  auto& controller = Common::SelfMovingTool<RollOnController>(world, root, rollOn, input, s.rollOnDrag);
  Common::Tune(controller, s.rollOn);
  controller._entrance = s.rollOnEntrance;
  auto& rub = rollOn.AddComponent<RollOnBehaviour>();
  Common::Tune(rub, s.rub);
  rub._woundBehaviour = &wound;
  return controller;
}

// Called once for each band: settings holds that band's direction and tuning, and s supplies only
// the clip length that both share.
PlasterBandBehaviour& BuildPlaster(engine::World& world, GameObject& root, std::string_view name,
                                   engine::Vector3 position, const PlasterBandSettings& settings,
                                   GenericInputHandler& input, const NailRemoveSettings& s) {
  GameObject& object = ChildAt(world, root, name, position);
  object.AddComponent<engine::MeshRenderer>().mesh = "PlasterBand";
  auto& plaster = object.AddComponent<PlasterBandBehaviour>();
  Common::Tune(plaster, settings);
  plaster._genericInputHandler = &input;
  // The name of the object also forms the name of the animation: LeftPlaster gives
  // LeftPlasterWrap. Renaming a band therefore changes the animation it asks for.
  plaster._animator = &object.AddComponent<engine::Animator>(Common::ScrubbedController(
      std::string(name) + "Wrap", std::string(PlasterBandBehaviour::MotionTimeParameter), s.plasterClipLength));
  return plaster;
}

}  // namespace

GameObject& BuildNailRemove(engine::World& world, const NailRemoveSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<NailRemoveMinigameManager>(world, Opening, s);
  // Gives the camera its rest pose from the start, before FootCam's first Update takes over the
  // rotation.
  camera.transform().SetEulerAngles(s.footCam._restAngles);
  // Attached to the camera's object, so the touch surface stays in front of the view while FootCam
  // turns it.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "NailRemoveCanvas");

  const Toe toe = BuildToe(world, root, s);
  PincherBehaviour& pincher = BuildPincher(world, root, input, s);
  auto& footCam = camera.gameObject().AddComponent<FootCam>();
  Common::Tune(footCam, s.footCam);
  footCam._movingObject = &pincher.transform();
  RollOnController& rollOn = BuildRollOn(world, root, input, *toe.wound, s);
  PlasterBandBehaviour& left =
      BuildPlaster(world, root, Names::LeftPlaster, s.leftPlasterPosition, s.leftPlaster, input, s);
  // The default z is -0.016 against the left band's -0.015, slightly nearer the camera, so the
  // band that arrives second lies over the first where they overlap.
  PlasterBandBehaviour& right =
      BuildPlaster(world, root, Names::RightPlaster, s.rightPlasterPosition, s.rightPlaster, input, s);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const NailRemoveLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  // Only pointers are handed over here; the flow subscribes to their events in its Start, so these
  // fields must be set before that runs.
  auto& flow = Child(world, root, "NailRemoveGameplay").AddComponent<NailRemoveGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._pincherBehaviour = &pincher;
  flow._rollOnController = &rollOn;
  flow._woundBehaviour = toe.wound;
  flow._woundSprite = toe.woundSprite;
  flow._leftPlaster = &left;
  flow._rightPlaster = &right;
  return root;
}

// Takes the settings by value and moves them on with the builder, so the prefab does not depend on
// an object the caller owns.
engine::Prefab NailRemoveTemplate(NailRemoveSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::NailRemove, &BuildNailRemove, std::move(settings));
}

}  // namespace MiniGames::NailRemove_Minigame
