/*
 * Builds the whole game tree in code and links its components to each other. The shared stage
 * scene comes first and supplies the root, camera and first level; the bar, coin and magnet follow
 * in that order, because the coin needs the bar and the magnet's field needs the coin. The level
 * is linked last, to the magnet it starts and the animators it triggers on a win. Nothing here
 * starts play: the components stay idle until the level calls InitController, which in turn calls
 * InitMoney.
 */
#include "minigames/money_magnet/MoneyMagnetTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/money_magnet/MoneyMagnetChain.h"
#include "minigames/money_magnet/MoneyMagnet_CoinController.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetCollision.h"
#include "minigames/money_magnet/MoneyMagnet_MagnetController.h"
#include "minigames/money_magnet/MoneyMagnet_UIBar.h"
#include "minigames/stage_based/StageScene.h"
#include "minigames/stage_based/TriggerStates.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::MoneyMagnet {

namespace Names = MoneyMagnetNames;
using Common::Child;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;
using SceneTop = StageBased::StageScene<MoneyMagnet_MinigameManager, MoneyMagnet_Gameplay, MoneyMagnet_Level>;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::MagnetCoin, Names::Root, Names::Camera};
using StageBased::TriggerStates;

namespace {

// Returns the animator because callers need it for their links and can still reach the new object
// through gameObject(). The object's name doubles as its mesh name, so renaming a prop also
// changes the mesh it asks for.
engine::Animator& Prop(engine::World& world, GameObject& parent, std::string_view name, Vector3 at,
                       std::shared_ptr<engine::AnimatorController> controller) {
  GameObject& object = Child(world, parent, name, at);
  object.AddComponent<engine::MeshRenderer>().mesh = std::string(name);
  return object.AddComponent<engine::Animator>(std::move(controller));
}

MoneyMagnet_CoinController& BuildCoin(engine::World& world, GameObject& root, MoneyMagnet_UIBar& bar,
                                      const MoneyMagnetSettings& s) {
  // These trigger names must match the strings that MoneyMagnet_CoinController passes to
  // SetTrigger.
  engine::Animator& animator = Prop(world, root, Names::Coin, s.coinPosition,
                                    TriggerStates("MoneyCoin", {{"Hold", "Hold"}, {"Hit", "Hit"}, {"Idle", "Idle"}}));
  GameObject& coinObject = animator.gameObject();
  // Taken from the field's settings, since OnTriggerEnter and OnTriggerExit recognise the coin by
  // this layer alone.
  coinObject.SetLayer(s.field.coinLayer);
  // Pushed back by the wall and the goal, moved only by the game.
  auto& body = coinObject.AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  // Contacts may push the coin only within the play plane and cannot spin it; leaving z free could
  // let it slip past the wall or the goal.
  body.constraints = engine::kFreezeRotation | engine::kFreezePositionZ;
  coinObject.AddComponent<engine::SphereCollider>().radius = s.coinRadius;
  auto& coin = coinObject.AddComponent<MoneyMagnet_CoinController>();
  Common::Tune(coin, s.coin);
  coin._uiBar = &bar;
  coin._animator = &animator;
  return coin;
}

MoneyMagnet_UIBar& BuildDamageBar(engine::World& world, GameObject& pivot, const MoneyMagnetSettings& s) {
  const Common::FillBarObjects bar =
      Common::FillBar(world, pivot, Names::DamageBar, s.damageBarPosition, "DamageBarFill");
  bar.parent->transform().SetLocalScale(Vector3(1.0f));
  // The bar starts empty, as no damage has been taken yet.
  bar.fill->material().SetFloat(Common::FillProperty, 0.0f);
  auto& damage = bar.parent->AddComponent<MoneyMagnet_UIBar>();
  Common::Tune(damage, s.bar);
  damage._fillImage = bar.fill;
  return damage;
}

MoneyMagnet_MagnetController& BuildMagnet(engine::World& world, GameObject& root, GameObject& pivot,
                                          const MoneyMagnetSettings& s) {
  GameObject& magnetObject = Child(world, root, Names::Magnet, s.magnetPosition);
  auto& magnet = magnetObject.AddComponent<MoneyMagnet_MagnetController>();
  Common::Tune(magnet, s.magnet);
  magnet._controlObject = &magnetObject.transform();
  magnet._cameraRotateObject = &pivot.transform();
  engine::Animator& body =
      Prop(world, magnetObject, Names::MagnetBody, {}, TriggerStates("Magnet", {{"Exit", "Exit"}}));
  // Only the body tilts. The tip and the field are its siblings under the magnet object, so they
  // follow the magnet's position but not its tilt.
  magnet._rotateObject = &body.transform();
  magnet._magnetAnimator = &body;
  // The tip must lie inside the field, or a coin drawn to it would leave the trigger and be
  // dropped. With the default settings the field spans y from -0.65 - 0.35 = -1.0 to -0.65 + 0.35
  // = -0.3 below the magnet, and the tip at -0.75 falls within it.
  magnet._targetMoneyPos = &Child(world, magnetObject, Names::MagnetTip, s.tipOffset).transform();

  GameObject& fieldObject = Child(world, magnetObject, Names::MagnetField, s.fieldOffset);
  auto& fieldCollider = Common::KinematicTrigger<engine::BoxCollider>(fieldObject);
  fieldCollider.size = s.fieldSize;
  fieldCollider.SetEnabled(false);  // the magnet is off until a finger is down
  auto& field = fieldObject.AddComponent<MoneyMagnet_MagnetCollision>();
  Common::Tune(field, s.field);
  field._collider = &fieldCollider;
  auto& particles = fieldObject.AddComponent<engine::ParticleSystem>();
  // SetCollision plays and stops the particles together with the collider, so they must not start
  // by themselves.
  particles.main.playOnAwake = false;
  field._particleObject = &particles;
  magnet._collision = &field;
  return magnet;
}

}  // namespace

GameObject& BuildMoneyMagnet(engine::World& world, const MoneyMagnetSettings& s) {
  const auto [manager, root, camera, gameplay, firstLevel] = StageBased::BuildStageScene<SceneTop>(world, Opening, s);
  // The camera rides on a pivot that rises and falls with the magnet.
  GameObject& pivot = Child(world, root, Names::CameraPivot);
  GameObject& cameraObject = camera.gameObject();
  // The magnet moves the pivot while the Exit trigger goes to the camera's own animator, so
  // following and exit animation work on separate transforms.
  cameraObject.transform().SetParent(&pivot.transform(), true);
  auto& cameraAnimator =
      cameraObject.AddComponent<engine::Animator>(TriggerStates("MoneyMagnetCamera", {{"Exit", "Exit"}}));
  GameObject& touchArea = Common::TouchAreaObject(world, cameraObject, Names::TouchArea, s.touchArea);
  // Without a level nothing would ever call InitController, so the tree ends here with the camera
  // and the touch area.
  if (!firstLevel) return root;

  MoneyMagnet_UIBar& bar = BuildDamageBar(world, pivot, s);
  MoneyMagnet_CoinController& coin = BuildCoin(world, root, bar, s);
  MoneyMagnet_MagnetController& magnet = BuildMagnet(world, root, pivot, s);
  magnet._input = &touchArea.AddComponent<MoneyMagnet_InputManager>();
  magnet._coin = &coin;
  // Get() needs no check here: BuildMagnet has just set _collision to the field, which lives in
  // the tree.
  magnet._collision.Get()->_coin = &coin;

  GameObject& wall = Child(world, root, Names::Wall, s.wallPosition);
  // The wall and the goal take their layers from the coin's settings, because the coin tells
  // damage from a win by comparing against those same two values.
  wall.SetLayer(s.coin.obstacleLayer);
  wall.AddComponent<engine::MeshRenderer>().mesh = std::string(Names::Wall);
  Common::SolidBox(wall, s.wallSize);
  // Half the wall's height above its origin: 3.2 / 2 = 1.6 with the default size.
  Child(world, wall, Names::WallTop, {0.0f, s.wallSize.y / 2.0f, 0.0f});
  GameObject& goal = Child(world, root, Names::Goal, s.goalPosition);
  goal.SetLayer(s.coin.goalLayer);
  goal.AddComponent<engine::MeshRenderer>().mesh = std::string(Names::Goal);
  Common::SolidBox(goal, s.goalSize);

  MoneyMagnet_Level& level = *firstLevel;
  level._magnet = &magnet;
  level._camAnimator = &cameraAnimator;
  // The man and the scenery need just an Exit trigger, which the level sets on a win and not on a
  // loss.
  level._manAnimator = &Prop(world, root, Names::Man, s.manPosition, TriggerStates("MoneyMan", {{"Exit", "Exit"}}));
  level._animator = &Prop(world, root, Names::Scenery, {}, TriggerStates("MoneyScenery", {{"Exit", "Exit"}}));
  return root;
}

engine::Prefab MoneyMagnetTemplate(MoneyMagnetSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::MagnetCoin, &BuildMoneyMagnet, std::move(settings));
}

}  // namespace MiniGames::MoneyMagnet
