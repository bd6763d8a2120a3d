/*
 * Builds the object trees of the micro games in code. A template function returns a prefab, which
 * is a name and a function that makes a new tree in the given world from its own copy of the
 * settings. Shared helpers make the roots, canvases, buttons and animators, and the templates wire
 * the parts together by writing component fields. Clips report their end through an animation
 * event to a component on the animator's own object. RegisterMicroGameTemplates stores the micro
 * game prefabs under their addresses, while BuildFloatingOverlays builds straight into the scene.
 */
#include "screens/micro_games/MicroGameTemplates.h"

#include <string>
#include <type_traits>
#include <utility>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/ui/Floating3DItemOverlayUIsHandler.h"
#include "core/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenBuilding.h"
#include "screens/micro_games/chest_room/ChestroomMicroGame.h"
#include "screens/micro_games/customizable_character/CustomizableCharacterPopup.h"
#include "screens/micro_games/key_collection/ChestroomKeySystemMicroGame.h"
#include "screens/micro_games/level_up/FirstSettingsMenuController.h"
#include "screens/micro_games/level_up/LevelUpAnalyticsEventSender.h"
#include "screens/micro_games/level_up/LevelUpSystemMicroGameManager.h"
#include "screens/micro_games/level_up/LevelUpUiController.h"
#include "screens/micro_games/money_bubble/Floating3DRewardedMoneyBubbleOverlayUI.h"
#include "screens/micro_games/money_bubble/Floating3DRewardedMoneyBubbleUIElement.h"
#include "screens/micro_games/money_bubble/MoneyBubbleAmountHolder.h"
#include "screens/micro_games/progression/ProgressionSystemMicroGame.h"
#include "screens/micro_games/rewarded_object/MysteryBox.h"
#include "screens/micro_games/rewarded_object/RewardedObjectPopup.h"
#include "screens/micro_games/toolset/ToolsetMicroGame.h"
#include "screens/micro_games/wheel_of_fortune/WheelOfFortuneManager.h"

namespace MiniGameSystem::UI::Templates {

namespace Wheels = GameMechBehaviours::MetaGames::WheelOfFortune;
namespace Chests = GameMechBehaviours::MetaGames::Chestroom;
namespace Keys = GameMechBehaviours::MetaGames::ChestroomKeySystem;
namespace Bubbles = GameMechBehaviours::MetaGames::MoneyBubble;
namespace LevelUp = GameMechBehaviours::MetaGames::LevelUpSystem;
namespace Progression = GameMechBehaviours::MicroGames::ProgressionSystem;
namespace Tools = GameMechBehaviours::MetaGames::Toolset;

namespace {

// Gives a clip one event that reports it has played. The same 1.0 is used for clips of different
// lengths, so it marks the end of the clip and is not a time in seconds.
std::vector<engine::AnimationEvent> EndEvent(const char* function, engine::AnimationEventArg arg = {}) {
  return {{1.0f, function, std::move(arg)}};
}

// Micro games run while the game clock may stand still: their animations run on real time.
engine::Animator& RealTimeAnimator(engine::GameObject& object, std::shared_ptr<engine::AnimatorController> controller) {
  auto& animator = object.AddComponent<engine::Animator>(std::move(controller));
  animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  return animator;
}

// The interface of a 3D micro game: a canvas of its own above the game's screens.
engine::GameObject& MicroGameCanvas(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& object = UiObject(world, "Canvas", &parent);
  auto& canvas = object.AddComponent<engine::Canvas>();
  // An overlay canvas is drawn on top of what the cameras render, so the buttons stay in front of
  // the 3D content.
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = 30;
  return object;
}

// The callers pass the "Main" object as parent, so the camera renders only while the game's
// content is switched on.
engine::Camera& SceneCamera(engine::World& world, engine::GameObject& parent, engine::Vector3 position) {
  engine::GameObject& object = world.CreateObject("Camera", &parent.transform());
  object.transform().SetLocalPosition(position);
  return object.AddComponent<engine::Camera>();
}

// The holder root (inactive until shown), the manager's object and the content under "Main".
struct MicroGameSkeleton {
  engine::GameObject& root;
  engine::GameObject& manager;
  engine::GameObject& main;
};

// A 2D micro game's root is an interface rectangle: the host moves it under the overlays.
enum class Space { World, Interface };

MicroGameSkeleton SaltSkeleton(engine::World& world, const char* name, Space space) {
  engine::GameObject& root = world.CreateObject(name);
  // Switched off before anything is added below it, so no component becomes active in the tree
  // while its fields are still being filled.
  root.SetActive(false);
  if (space == Space::Interface) root.AddComponent<engine::RectTransform>();
  engine::GameObject& manager = world.CreateObject(std::string(name) + "Manager", &root.transform());
  engine::GameObject& main = world.CreateObject("Main", &root.transform());
  // Has its own switch besides the root's: showing the root activates the manager, but the content
  // waits until "Main" is switched on too.
  main.SetActive(false);
  return {root, manager, main};
}

// ---- wheel of fortune ----

template <typename W>
W& BuildWheel(engine::World& world, engine::GameObject& parent, const char* name, const int (&prizes)[6], float radius,
              bool mega) {
  // The wheel component sits on the outer object and the slices on the disc below it, so turning
  // the disc moves the slices and leaves the particles still.
  engine::GameObject& object = world.CreateObject(name, &parent.transform());
  auto& wheel = object.AddComponent<W>();
  engine::GameObject& disc = world.CreateObject("Disc", &object.transform());
  // Slice centres lie 60 degrees apart, starting at the top. Turning the disc by half a slice puts
  // slice 0 at 60 degrees and slice 1 at 120, so the top of the wheel points at the border between
  // them.
  disc.transform().SetLocalEulerAngles({0.0f, 0.0f, -30.0f});
  wheel.WheelObject = &disc;
  // The prize array holds exactly six values and the angle step is a sixth of a circle, so
  // SliceCount has to stay at six.
  for (int i = 0; i < Wheels::Wheel::SliceCount; ++i) {
    engine::GameObject& sliceObject = world.CreateObject("Slice" + std::to_string(i), &disc.transform());
    // Slices run counter-clockwise from the top. With a radius of 2, slice 1 is at 150 degrees,
    // which is about (-1.73, 1.0) on the disc.
    const float angle = glm::radians(90.0f + 60.0f * static_cast<float>(i));
    sliceObject.transform().SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0.0f});
    Wheels::Slice* slice = nullptr;
    // Only the first slice of the mega wheel is a MainSlice. WheelOfFortuneTemplate relies on this
    // position when it casts the front slice.
    if (mega && i == 0) {
      auto& main = sliceObject.AddComponent<Wheels::MainSlice>();
      engine::GameObject& image = world.CreateObject("ItemImage", &sliceObject.transform());
      image.SetActive(false);
      // The sprite hangs below the inactive "ItemImage" object, so it stays unseen until that
      // parent is switched on.
      main._objImage = &world.CreateObject("Sprite", &image.transform()).AddComponent<engine::SpriteRenderer>();
      slice = &main;
    } else {
      slice = &sliceObject.AddComponent<Wheels::Slice>();
    }
    slice->_money = prizes[i];
    slice->_obj = &world.CreateObject("Coins", &sliceObject.transform());
    auto& label = world.CreateObject("Label", &sliceObject.transform()).AddComponent<engine::Text>();
    label.text = std::to_string(prizes[i]);
    slice->_text = &label;
    // The order of the list follows the prizes, so an index into Slices is also an index into the
    // prize array.
    wheel.Slices.emplace_back(slice);
  }
  engine::GameObject& particles = world.CreateObject("Particles", &object.transform());
  particles.AddComponent<Wheels::Particles>();
  particles.SetActive(false);
  wheel.Particles = &particles;
  return wheel;
}

Wheels::Wheel3DButton& WheelButton3D(engine::World& world, engine::GameObject& parent, const char* name) {
  engine::GameObject& object = world.CreateObject(name, &parent.transform());
  auto& button = object.AddComponent<Wheels::Wheel3DButton>();
  // Of the four clips only "Close" reports its end, as "Closed". "StartDeactivated" lasts 0.01 s,
  // which hides the button practically at once instead of playing a visible close.
  button._animator = &RealTimeAnimator(
      object, TriggerController(name, {{"Open", "ButtonOpen", 0.3f},
                                       {"Close", "ButtonClose", 0.3f,
                                        EndEvent("OnAnimEvent", engine::AnimationEventArg::String("Closed"))},
                                       {"Spin", "ButtonSpin", 0.3f},
                                       {"StartDeactivated", "ButtonHidden", 0.01f}}));
  // Has to be on the same object as the animator, since it receives the animation events of that
  // animator.
  button._animEventTriggerDetector = &object.AddComponent<Utilities::AnimEventTriggerDetector>();
  return button;
}

// ---- chest room ----

Chests::BaseChestBehaviour& ChestObject(engine::World& world, engine::GameObject& parent, bool mega,
                                        const ChestroomSettings& s, int index) {
  // The mega chest has a fixed name and ignores the index; the others are numbered from 0.
  engine::GameObject& object =
      world.CreateObject(mega ? std::string("MegaChest") : "Chest" + std::to_string(index), &parent.transform());
  // The chest room's raycaster looks at this layer alone, so a chest on another layer would take
  // no taps.
  object.SetLayer(ChestroomLayer);
  Chests::BaseChestBehaviour* chest = nullptr;
  if (mega)
    chest = &object.AddComponent<Chests::RewardedChestBehaviour>();
  else
    chest = &object.AddComponent<Chests::ChestBehaviour>();
  // The raycaster finds colliders, not pictures: this box is the part of the chest that can be
  // tapped.
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.size = {1.6f, 1.4f, 1.2f};
  // The opening clip has its length from the settings and passes "Opened" at its end, so changing
  // openClip also moves the moment at which the chest reports.
  chest->_animator = &RealTimeAnimator(
      object,
      TriggerController(object.name(), {{"Open", "ChestOpen", s.openClip,
                                         EndEvent("OnAnimEvent", engine::AnimationEventArg::String("Opened"))}}));
  chest->_animEventTriggerDetector = &object.AddComponent<Utilities::AnimEventTriggerDetector>();
  auto& label = world.CreateObject("Amount", &object.transform()).AddComponent<engine::Text>();
  chest->_moneyAmountText = &label;
  return *chest;
}

// ---- floating overlays ----

std::shared_ptr<engine::AnimatorController> BubbleController(const char* name, float popClip) {
  // Shared by the key bubble and the money balloon. Only "Pop" reports its end, and it does so
  // through OnAnimEventNonParam without an argument, unlike the string events of the other
  // controllers here.
  return TriggerController(name, {{"Open", "BubbleOpen", 0.3f},
                                  {"Reset", "BubbleIdle", 0.1f},
                                  {"Hit", "BubbleHit", 0.2f},
                                  {"Pop", "BubblePop", popClip, EndEvent("OnAnimEventNonParam")}});
}

engine::SphereCollider& BubbleCollider(engine::GameObject& object, float radius) {
  // The same layer is in the mask of the overlay camera's raycaster in BuildFloatingOverlays; the
  // two have to change together.
  object.SetLayer(FloatingOverlayLayer);
  auto& collider = object.AddComponent<engine::SphereCollider>();
  collider.radius = radius;
  // A trigger collider can be hit by the pointer's ray but does not push other bodies around.
  collider.isTrigger = true;
  return collider;
}

// ---- level-up screen ----

engine::GameObject& Hidden(engine::GameObject& object) {
  // Returns its argument, so an object can be created, hidden and stored in a single expression.
  object.SetActive(false);
  return object;
}

engine::Image& Bar(engine::World& world, std::string_view name, engine::GameObject& parent, float y) {
  engine::GameObject& object = UiObject(world, name, &parent, false);
  // The rectangle is used without a check, so this depends on UiObject giving every object a
  // RectTransform.
  auto& rect = *object.GetComponent<engine::RectTransform>();
  rect.SetAnchoredPosition({0.0f, y});
  rect.SetSizeDelta({700.0f, 60.0f});
  auto& image = object.AddComponent<engine::Image>();
  // The bar is only a display and must not catch touches meant for the buttons.
  image.raycastTarget = false;
  image.SetFillAmount(0.0f);
  return image;
}

// A doctor of one degree: both looks hidden until the screen picks one.
LevelUp::Character& Doctor(engine::World& world, engine::GameObject& parent, const std::string& name,
                           const std::vector<TriggeredState>& states, bool veiled) {
  engine::GameObject& object = world.CreateObject(name, &parent.transform());
  // One component holds both looks, and each look has its own object and animator, so a look can
  // be shown or hidden without touching the other.
  auto& character = object.AddComponent<LevelUp::Character>();
  for (const char* look : {"Man", "Woman"}) {
    engine::GameObject& lookObject = Hidden(world.CreateObject(look, &object.transform()));
    // The controller is named after doctor and look, for example "Doctor0Man", which keeps the two
    // looks apart.
    engine::Animator& animator = RealTimeAnimator(lookObject, TriggerController(name + look, states));
    // Only the veiled doctors have a clip with the OnTransformStartAnimFinished event, so only
    // they need the component that receives it.
    if (veiled) lookObject.AddComponent<LevelUp::CharacterAnimEventTrigger>();
    (std::string_view(look) == "Man" ? character._man : character._woman) = &animator;
  }
  return character;
}

// ---- rewarded item offers ----

constexpr GameData::MicroGameTypes RewardedObjectPopupTypes[] = {
    GameData::MicroGameTypes::RewardedObjectPopupCharacterRW,
    GameData::MicroGameTypes::RewardedObjectPopupItemWithMoney,
    GameData::MicroGameTypes::RewardedObjectPopupCharacterWithMoney,
    GameData::MicroGameTypes::RewardedObjectPopupItemRW};
// RegisterMicroGameTemplates makes one prefab per entry, so a type added to this list is
// registered without further code.
constexpr GameData::MicroGameTypes CustomizableCharacterPopupTypes[] = {
    GameData::MicroGameTypes::CustomizableCharacterPopupRW,
    GameData::MicroGameTypes::CustomizableCharacterPopupWithMoney};

// The offer's animator and its relay on the manager's object, the item and the buttons on a canvas under "Main".
template <typename Offer>
struct OfferParts {
  engine::GameObject& root;
  engine::GameObject& canvas;
  Offer& offer;
};

// Builds what all item offers share. The Offer type has to provide the fields written here;
// anything special, such as a buy button, is added by the caller through the returned parts. The
// returned root is still inactive.
template <typename Offer>
OfferParts<Offer> BuildRewardedItemOffer(engine::World& world, const char* name, const RewardedItemOfferSettings& s) {
  MicroGameSkeleton k = SaltSkeleton(world, name, Space::Interface);
  auto& offer = k.manager.AddComponent<Offer>();
  offer._mainObject = &k.main;
  offer.Is2DGame = true;
  offer._hideGamePanel = true;
  // The animator sits on the manager's object and not on "Main", so switching the content off does
  // not stop it. The offer can end in two ways, and the event tells them apart: "Open" ends with
  // "FinishWatched" and "Close" with "FinishUnwatched". "Start" reports nothing.
  offer._animator = &RealTimeAnimator(
      k.manager,
      TriggerController(name, {{"Start", "OfferStart", s.openClip},
                               {"Open", "OfferReveal", s.revealClip,
                                EndEvent("OnAnimEvent", engine::AnimationEventArg::String("FinishWatched"))},
                               {"Close", "OfferClose", s.closeClip,
                                EndEvent("OnAnimEvent", engine::AnimationEventArg::String("FinishUnwatched"))}}));
  offer._animEventTrigger = &k.manager.AddComponent<Utilities::AnimEventTriggerDetector>();
  engine::GameObject& canvas = MicroGameCanvas(world, k.main);
  engine::GameObject& item = UiObject(world, "Item", &canvas, false);
  item.GetComponent<engine::RectTransform>()->SetSizeDelta({400.0f, 400.0f});
  offer._changeableShowRewardedObjectImage = &item.AddComponent<engine::Image>();
  offer._changeableShowRewardedObjectName = &Label(world, "ItemName", canvas, "");
  // The ad button at -550 and the decline button at -760 are 210 apart, which leaves -340, the
  // next step up, for the buy button that BuyableOfferTemplate adds.
  engine::Button& rewarded = PlacedButton(world, "OfferRewardedButton", canvas, "Get it", {0.0f, -550.0f});
  engine::Button& decline = PlacedButton(world, "OfferNoThanksButton", canvas, "No thanks", {0.0f, -760.0f});
  offer._rewardedButton = &rewarded;
  // The button and its object are stored separately: one for clicks, the other for showing or
  // hiding the whole button with its label.
  offer._rewardedButtonObject = &rewarded.gameObject();
  offer._noThanksButton = &decline;
  offer._noThanksButtonObject = &decline.gameObject();
  return {k.root, canvas, offer};
}

// An offer with both the ad button and the buy button; the offer shows the one its type uses.
template <typename Offer>
engine::Prefab BuyableOfferTemplate(GameData::MicroGameTypes type, const char* name, RewardedItemOfferSettings s) {
  // The prefab is named after the type, while the objects inside carry the plain name. The
  // function runs later and keeps only the pointer to that name, so callers have to pass text that
  // lives as long as the prefab, such as a literal.
  return {std::string(GameData::ToString(type)), [type, name, s](engine::World& world) -> engine::GameObject& {
            auto parts = BuildRewardedItemOffer<Offer>(world, name, s);
            // One offer class serves several types, so each built object has to be told which one
            // it is.
            parts.offer.SetMicroGameType(type);
            engine::Button& buy = PlacedButton(world, "OfferBuyButton", parts.canvas, "Buy", {0.0f, -340.0f});
            parts.offer._buyMoneyButton = &buy;
            parts.offer._buyMoneyButtonObject = &buy.gameObject();
            // The price label is a child of the buy button and therefore appears and disappears
            // with it.
            parts.offer._moneyText = &Label(world, "Price", buy.gameObject(), "");
            return parts.root;
          }};
}

}  // namespace

// Builds the address from the type's own text, so registration and lookup agree as long as both go
// through this function and neither spells the address out.
std::string MicroGameAddress(GameData::MicroGameTypes type) {
  return "MicroGames/" + std::string(GameData::ToString(type));
}

std::string RewardedObjectPopupAddress(GameData::MicroGameTypes type) { return MicroGameAddress(type); }

engine::Prefab RewardedObjectPopupTemplate(GameData::MicroGameTypes type, RewardedItemOfferSettings s) {
  return BuyableOfferTemplate<GameMechBehaviours::MetaGames::RewardedObjectPopup::RewardedObjectPopup>(
      type, "RewardedObjectPopup", s);
}

engine::Prefab CustomizableCharacterPopupTemplate(GameData::MicroGameTypes type, RewardedItemOfferSettings s) {
  return BuyableOfferTemplate<GameMechBehaviours::MetaGames::CustomizableCharacterPopup::CustomizableCharacterPopup>(
      type, "CustomizableCharacterPopup", s);
}

// This offer gets no buy button, so it uses the shared builder directly instead of
// BuyableOfferTemplate, and its type is fixed.
engine::Prefab MysteryBoxTemplate(RewardedItemOfferSettings s) {
  return {"MysteryBox", [s](engine::World& world) -> engine::GameObject& {
            auto parts =
                BuildRewardedItemOffer<GameMechBehaviours::MetaGames::MysteryBox::MysteryBox>(world, "MysteryBox", s);
            parts.offer.SetMicroGameType(GameData::MicroGameTypes::MysteryBox);
            return parts.root;
          }};
}

engine::Prefab WheelOfFortuneTemplate(WheelSettings s) {
  return {"Spinner", [s](engine::World& world) -> engine::GameObject& {
            // A 3D game: its root stays a plain world object without an interface rectangle.
            MicroGameSkeleton k = SaltSkeleton(world, "WheelOfFortune", Space::World);
            auto& wheel = k.manager.AddComponent<Wheels::WheelOfFortuneManager>();
            wheel._mainObject = &k.main;
            SceneCamera(world, k.main, s.cameraPosition);

            engine::GameObject& levelObject = world.CreateObject("Level", &k.main.transform());
            auto& level = levelObject.AddComponent<Wheels::WheelOfFortuneLevelManager>();
            // Both wheels are built at the level's origin with the same radius. They differ in
            // component type and prizes, and in the last argument, which gives only the second one
            // a MainSlice.
            level.SoftWheel =
                &BuildWheel<Wheels::SoftWheel>(world, levelObject, "SoftWheel", s.slicePrizes, s.sliceRadius, false);
            auto& mega = BuildWheel<Wheels::RewardedWheel>(world, levelObject, "RewardedWheel", s.megaSlicePrizes,
                                                           s.sliceRadius, true);
            // The shine has no trigger, so the controller starts with an empty list and gets its
            // float parameter, clip and state by hand.
            auto shine = TriggerController("MegaWheel", {});
            shine->AddFloat("Direction");
            shine->AddClip({"Mega_Wheel_Gold_Shine", 1.0f, {}});
            // The state finds its clip by name, so this text has to match the clip added just
            // above.
            shine->AddState({.name = "Mega_Wheel_Gold_Shine", .clip = "Mega_Wheel_Gold_Shine"});
            mega._animator = &RealTimeAnimator(mega.gameObject(), shine);
            // The cast succeeds because BuildWheel made the front slice of this wheel a MainSlice;
            // for an ordinary slice it would give null.
            mega._mainSlice = dynamic_cast<Wheels::MainSlice*>(mega.Slices.front().Get());
            level.RewardedWheel = &mega;
            // These 3D buttons belong to the level and are separate from the canvas buttons below,
            // which belong to the manager.
            level.TurnButton = &WheelButton3D(world, levelObject, "TurnButton3D");
            level.NoThanksButton = &WheelButton3D(world, levelObject, "NoThanksButton3D");
            level.RewardedButton = &WheelButton3D(world, levelObject, "RewardedButton3D");
            wheel._currentLevel = &level;

            engine::GameObject& canvas = MicroGameCanvas(world, k.main);
            // The three canvas buttons stand in one column, 210 apart, with the free spin on top
            // and the decline at the bottom.
            wheel._freeSpinButton = &PlacedButton(world, "SpinButton", canvas, "Spin", {0.0f, -340.0f});
            engine::Button& rewarded = PlacedButton(world, "MegaSpinButton", canvas, "Mega Spin", {0.0f, -550.0f});
            engine::Button& decline = PlacedButton(world, "WheelNoThanksButton", canvas, "No thanks", {0.0f, -760.0f});
            wheel._rewardedButton = &rewarded;
            // The manager gets both button and object for the ad and decline buttons, but only the
            // button for the free spin.
            wheel._rewardedButtonObject = &rewarded.gameObject();
            wheel._noThanksButton = &decline;
            wheel._noThanksButtonObject = &decline.gameObject();
            return k.root;
          }};
}

engine::Prefab ChestroomTemplate(ChestroomSettings s) {
  return {"Chestroom", [s](engine::World& world) -> engine::GameObject& {
            MicroGameSkeleton k = SaltSkeleton(world, "Chestroom", Space::World);
            auto& room = k.manager.AddComponent<Chests::ChestroomMicroGame>();
            room._mainObject = &k.main;
            engine::Camera& camera = SceneCamera(world, k.main, s.cameraPosition);
            // Cameras with a higher depth draw later, so the room appears over cameras below 10.
            camera.depth = 10.0f;
            // The mask has one bit per layer: layer 3, for example, would give 8. Chests get the
            // same layer in ChestObject, and other colliders are not seen by this raycaster.
            camera.gameObject().AddComponent<engine::PhysicsRaycaster>().eventMask = 1 << ChestroomLayer;

            engine::GameObject& places = world.CreateObject("ChestPlaces", &k.main.transform());
            for (int i = 0; i < s.places; ++i) {
              engine::GameObject& place = world.CreateObject("Place" + std::to_string(i), &places.transform());
              // Four columns centred on 0, at -1.5, -0.5, 0.5 and 1.5 spacings, with the first
              // four places in the upper row and the rest in the lower one. With a spacing of 2,
              // place 5 lies at (-1.0, -1.2). The two rows have room for eight places; place 8
              // would land on place 4.
              const float column = static_cast<float>(i % 4) - 1.5f;
              const float row = i < 4 ? 1.0f : -1.0f;
              place.transform().SetLocalPosition({column * s.placeSpacing, row * s.placeSpacing * 0.6f, 0.0f});
              room._chestParents.emplace_back(&place.transform());
            }
            engine::GameObject& chests = world.CreateObject("Chests", &k.main.transform());
            // The ordinary chests come first and the mega chest is always last in the list. None
            // gets a position here: the room receives the places separately, in _chestParents.
            for (int i = 0; i < s.keyChests; ++i) room._chests.emplace_back(&ChestObject(world, chests, false, s, i));
            room._chests.emplace_back(&ChestObject(world, chests, true, s, 0));

            engine::GameObject& keys = world.CreateObject("Keys", &k.main.transform());
            // Three keys, the same number that the label of the ad button below offers.
            for (int i = 0; i < 3; ++i) {
              engine::GameObject& keyObject = world.CreateObject("Key" + std::to_string(i), &keys.transform());
              auto& key = keyObject.AddComponent<Chests::KeyBehaviour>();
              // Neither clip has an event, so a key needs no detector and its animation is not
              // waited for.
              key._animator = &RealTimeAnimator(
                  keyObject, TriggerController("Key", {{"Use", "KeyUse", 0.3f}, {"Reset", "KeyReset", 0.3f}}));
              room._keyBehaviours.emplace_back(&key);
            }

            engine::GameObject& canvas = MicroGameCanvas(world, k.main);
            engine::Button& moreKeys = PlacedButton(world, "MoreKeysButton", canvas, "3 more keys", {0.0f, -600.0f});
            engine::Button& decline = PlacedButton(world, "ChestNoThanksButton", canvas, "No thanks", {0.0f, -780.0f});
            room._rewardedButton = &moreKeys;
            room._rewardedButtonObject = &moreKeys.gameObject();
            room._noThanksButton = &decline;
            room._noThanksButtonObject = &decline.gameObject();
            return k.root;
          }};
}

engine::Prefab ChestroomKeySystemTemplate(KeyCollectionSettings s) {
  return {"ChestroomKeySystem", [s](engine::World& world) -> engine::GameObject& {
            // This game has no manager object and no "Main": its component sits on the root, so
            // showing the root shows the whole game.
            engine::GameObject& root = world.CreateObject("ChestroomKeySystem");
            root.SetActive(false);
            // A 2D micro game: the host lays its rectangle over the overlays before it moves to the floating ones.
            root.AddComponent<engine::RectTransform>();
            auto& keys = root.AddComponent<Keys::ChestroomKeySystemMicroGame>();
            keys.Is2DGame = true;
            // It stays open over the running level: the level's clock must go on.
            keys._timeScale = 1.0f;

            engine::GameObject& bubbleOverlay = world.CreateObject("KeyBubbleOverlay", &root.transform());
            auto& bubbles = bubbleOverlay.AddComponent<Keys::Floating3DRewardedKeyBubbleOverlayUI>();
            // The bubble overlay and the slots overlay below use the same overlay type, so that
            // type alone does not tell them apart.
            bubbles._type = OverlayTypes::ChestKeySystemOverlayUI;
            engine::GameObject& bubbleObject = world.CreateObject("KeyBubble", &bubbleOverlay.transform());
            auto& bubble = bubbleObject.AddComponent<Keys::Floating3DRewardedKeyBubbleUIElement>();
            bubble._speed = s.bubbleSpeed;
            bubble._collider = &BubbleCollider(bubbleObject, s.bubbleRadius);
            // Reads back the collider stored on the line above, so the two lines cannot change
            // places.
            bubble._colliders = {bubble._collider.Get()};
            bubble._animator = &RealTimeAnimator(bubbleObject, BubbleController("KeyBubble", s.popClip));
            // Receives the event at the end of the "Pop" clip, which is how the bubble learns that
            // it has finished popping.
            bubble._animEventTriggerDetector = &bubbleObject.AddComponent<Utilities::AnimEventTriggerDetector>();
            bubble._keyObject = &world.CreateObject("Key", &bubbleObject.transform());
            bubbles._floating3DItemOverlayUiElement = &bubble;
            keys._keyBubbleOverlayUI = &bubbles;

            engine::GameObject& slotsObject = world.CreateObject("KeySlotsOverlay", &root.transform());
            auto& slots = slotsObject.AddComponent<Keys::KeySlotsRect3DOverlayUI>();
            slots._type = OverlayTypes::ChestKeySystemOverlayUI;
            engine::GameObject& moving = world.CreateObject("MovingKey", &slotsObject.transform());
            // The travelling key starts hidden; the overlay keeps its transform and not its
            // object, because it is the part to be moved.
            moving.SetActive(false);
            slots._movingKey = &moving.transform();
            for (int i = 0; i < Keys::KeySlotsRect3DOverlayUI::SlotCount; ++i) {
              engine::GameObject& slotObject =
                  world.CreateObject("KeySlot" + std::to_string(i), &slotsObject.transform());
              auto& element = slotObject.AddComponent<Keys::KeySlotRect3DOverlayUIElement>();
              // Anchor and pivot are both the top left corner, so a positive x moves a slot to the
              // right and a negative y moves it down from the edge.
              element.Anchor = {0.0f, 1.0f};
              element.Pivot = {0.0f, 1.0f};
              // Slots form a row with a margin of 0.2 from the corner. With a spacing of 0.5, slot
              // 2 starts at x = 1.2.
              element.RectTransform = {s.slotSpacing * static_cast<float>(i) + 0.2f, -0.2f, s.slotSize, s.slotSize};
              engine::GameObject& slotView = world.CreateObject("Slot", &slotObject.transform());
              // No field of the overlay receives the slots; they are only placed below it in the
              // tree, so moving them elsewhere would cut that one connection.
              auto& slot = slotView.AddComponent<Keys::KeySlot>();
              engine::GameObject& active = world.CreateObject("ActiveKey", &slotView.transform());
              // With its key hidden, each slot starts out empty.
              active.SetActive(false);
              slot._activeKey = &active;
            }
            keys._keySlots = &slots;
            return root;
          }};
}

engine::Prefab MoneyBubbleOverlayTemplate(OverlayTypes type, MoneyBubbleSettings s) {
  // Made before the prefab and copied into it as a string, since the function that uses it runs
  // after this one has returned.
  const std::string name(ToString(type));
  return {name, [type, s, name](engine::World& world) -> engine::GameObject& {
            // Unlike the roots of the micro games, this one is left active.
            engine::GameObject& root = world.CreateObject(name);
            auto& overlay = root.AddComponent<Bubbles::Floating3DRewardedMoneyBubbleOverlayUI>();
            overlay._type = type;
            engine::GameObject& elementObject = world.CreateObject("MoneyBubble", &root.transform());
            auto& element = elementObject.AddComponent<Bubbles::Floating3DRewardedMoneyBubbleUIElement>();
            // The element keeps the overlay type as well, so a bubble can be told apart by the
            // overlay it came from.
            element._moneyBubbleType = type;
            element._speed = s.speed;
            element._onlyBounceFromEdges = true;
            // A prefab inside a prefab: building the overlay makes no balloon yet. The inner
            // function copies the settings again, because it can run long after the outer one has
            // ended.
            element._moneyBubblePrefab = {"PrizeBalloon", [s](engine::World& w) -> engine::GameObject& {
                                            engine::GameObject& balloon = w.CreateObject("PrizeBalloon");
                                            BubbleCollider(balloon, s.radius);
                                            RealTimeAnimator(balloon, BubbleController("PrizeBalloon", s.popClip));
                                            // Nothing stores the balloon's collider, animator,
                                            // detector or amount in a field here, so code that
                                            // creates a balloon has to look these components up on
                                            // the object itself.
                                            balloon.AddComponent<Utilities::AnimEventTriggerDetector>();
                                            // The amount travels on the balloon itself, so every
                                            // balloon made from this prefab is worth the same.
                                            balloon.AddComponent<Bubbles::MoneyBubbleAmountHolder>().RewardAmount =
                                                s.rewardAmount;
                                            return balloon;
                                          }};
            overlay._floating3DItemOverlayUiElement = &element;
            return root;
          }};
}

// ---- progression bar ----

namespace {

// Makes a square picture on an object that must already have a RectTransform; the pointer is used
// without a check.
engine::Image& Picture(engine::GameObject& object, float size) {
  object.GetComponent<engine::RectTransform>()->SetSizeDelta({size, size});
  auto& image = object.AddComponent<engine::Image>();
  image.raycastTarget = false;  // the bar sits over the level and takes no touch
  return image;
}

template <typename Point>
engine::Prefab ProgressionPointTemplate(const char* name, ProgressionSettings s) {
  // The result has no parent: points are separate prefabs, and whoever creates one has to put it
  // into the bar.
  return {name, [name, s](engine::World& world) -> engine::GameObject& {
            engine::GameObject& object = UiObject(world, name, nullptr, false);
            Picture(object, s.pointSize);
            auto& point = object.AddComponent<Point>();
            // "StartOpened" shows the opened look almost at once and reports nothing. The event at
            // the end of "Open" is named "Closed" although the point has just opened; code that
            // listens has to compare with that text.
            point._animator = &RealTimeAnimator(
                object,
                TriggerController(name, {{"StartOpened", "PointOpened", 0.01f},
                                         {"Open", "PointOpen", s.openClip,
                                          EndEvent("OnAnimEvent", engine::AnimationEventArg::String("Closed"))}}));
            point._animEventTriggerDetector = &object.AddComponent<Utilities::AnimEventTriggerDetector>();
            // Decided when the template is compiled, so the other point type does not need an
            // _image member. A plain condition would have to compile for both types.
            if constexpr (std::is_same_v<Point, Progression::ProgressionSystemBarEndPoint>)
              point._image = &Picture(UiObject(world, "Badge", &object, false), s.pointSize);
            return object;
          }};
}

}  // namespace

engine::Prefab ProgressionSystemTemplate(ProgressionSettings s) {
  return {"ProgressionSystem", [s](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = Hidden(world.CreateObject("ProgressionSystem"));
            root.AddComponent<engine::RectTransform>();
            // As with the key collection, the component sits on the root and there is no "Main" to
            // switch on separately.
            auto& micro = root.AddComponent<Progression::ProgressionSystemMicroGame>();
            micro.Is2DGame = true;
            // It stays on screen over the running level: the level's clock must go on.
            micro._timeScale = 1.0f;
            micro._sprites = s.badgeSprites;

            engine::GameObject& canvas = MicroGameCanvas(world, root);
            auto& ui = UiObject(world, "ProgressionUI", &canvas).AddComponent<Progression::ProgressionSystemUI>();
            micro._progressionUI = &ui;
            engine::GameObject& barObject = UiObject(world, "ProgressionBar", &ui.gameObject(), false);
            auto& rect = *barObject.GetComponent<engine::RectTransform>();
            // Both anchors at the top centre keep the bar at the same distance from the upper edge
            // whatever the screen size. As y points up, a negative barTop moves it down into the
            // screen.
            rect.SetAnchorMin({0.5f, 1.0f});
            rect.SetAnchorMax({0.5f, 1.0f});
            rect.SetAnchoredPosition({0.0f, s.barTop});
            rect.SetSizeDelta({0.0f, s.pointSize});
            auto& layout = barObject.AddComponent<engine::HorizontalLayoutGroup>();
            layout.spacing = s.spacing;
            // Without forced expansion the points keep their own size and the set spacing, instead
            // of being stretched across the bar.
            layout.childForceExpandWidth = false;
            layout.childForceExpandHeight = false;
            auto& bar = barObject.AddComponent<Progression::ProgressionSystemBar>();
            // The bar gets prefabs and not finished points, so the number of points can be decided
            // when the bar is filled. The end point has a template of its own because of its
            // badge.
            bar._progressionSystemProgressionPointPrefab =
                ProgressionPointTemplate<Progression::ProgressionSystemProgressionPoint>("ProgressionPoint", s);
            bar._progressionSystemProgressionEndPointPrefab =
                ProgressionPointTemplate<Progression::ProgressionSystemBarEndPoint>("ProgressionEndPoint", s);
            ui._progressionBar = &bar;
            ui._achievementPrefab = {
                "ProgressionAchievement", [s](engine::World& w) -> engine::GameObject& {
                  engine::GameObject& object = UiObject(w, "ProgressionAchievement", nullptr, false);
                  auto& achievement = object.AddComponent<Progression::ProgressionSystemAchievement>();
                  // The earned badge is shown at four times the size of a point: with points of 40
                  // it measures 160.
                  achievement._image = &Picture(object, 4.0f * s.pointSize);
                  achievement._animator = &RealTimeAnimator(
                      object,
                      TriggerController("ProgressionAchievement",
                                        {{"Open", "BadgeEarned", s.badgeClip,
                                          EndEvent("OnAnimEvent", engine::AnimationEventArg::String("Closed"))}}));
                  achievement._animEventTriggerDetector = &object.AddComponent<Utilities::AnimEventTriggerDetector>();
                  return object;
                }};
            return root;
          }};
}

// ---- toolset ----

engine::Prefab ToolsetTemplate(ToolsetSettings s) {
  return {"Toolset", [s](engine::World& world) -> engine::GameObject& {
            MicroGameSkeleton k = SaltSkeleton(world, "Toolset", Space::Interface);
            auto& tools = k.manager.AddComponent<Tools::ToolsetMicroGame>();
            tools._mainObject = &k.main;
            tools.Is2DGame = true;
            // On screen over the running level: its clock goes on, and buying or watching keeps the panel.
            tools._timeScale = 1.0f;
            tools._stayOpen = true;
            // Placed on the manager's object, which stays active when "Main" is switched off, so
            // the closing clip can still report its end.
            tools._animator = &RealTimeAnimator(
                k.manager,
                TriggerController("Toolset", {{"Open", "ToolsetOpen", s.openClip},
                                              {"Close", "ToolsetClose", s.closeClip,
                                               EndEvent("OnAnimEvent", engine::AnimationEventArg::String("Closed"))},
                                              {"BuyPaid", "ToolsetBuyPaid", 0.4f},
                                              {"GetRewarded", "ToolsetGetRewarded", 0.4f}}));
            tools._animEventTriggerDetector = &k.manager.AddComponent<Utilities::AnimEventTriggerDetector>();

            engine::GameObject& canvas = MicroGameCanvas(world, k.main);
            // Names and button fields are matched by index: 0 is the free tool, 1 the bought one
            // and 2 the rewarded one. The free tool uses the no-thanks button, as choosing it
            // costs nothing. Both arrays have three entries, so ToolCount must not be larger.
            const char* names[] = {"FreeTool", "BoughtTool", "RewardedTool"};
            // Pointers to the fields themselves, so the loop can fill three separately named
            // members by index.
            engine::Weak<engine::Button>* buttons[] = {&tools._toolsetNoThanksButton, &tools._toolsetBuyMoneyButton,
                                                       &tools._toolsetRewardedButton};
            for (std::size_t i = 0; i < static_cast<std::size_t>(Tools::ToolsetMicroGame::ToolCount); ++i) {
              // Tools go down the screen from the first position: starting at y = 300 with a
              // spacing of 200, they stand at 300, 100 and -100.
              const engine::Vector2 at{s.firstToolPosition.x,
                                       s.firstToolPosition.y - s.toolSpacing * static_cast<float>(i)};
              engine::Button& button = PlacedButton(world, names[i], canvas, "", at, {s.toolSize, s.toolSize});
              *buttons[i] = &button;
              auto& frame = UiObject(world, "Frame", &button.gameObject()).AddComponent<engine::Image>();
              // Frame and picture cover the button, so they must let touches through to it.
              frame.raycastTarget = false;
              tools._selectedFrameRenderers[i] = &frame;
              auto& picture = UiObject(world, "Picture", &button.gameObject()).AddComponent<engine::Image>();
              picture.raycastTarget = false;
              tools._rewardedObjectImages[i] = &picture;
              if (i == 0) continue;  // the free tool has no lock and no tag
              // Lock and tag both start hidden; without a later change the tool shows neither.
              tools._locks[i] = &Hidden(UiObject(world, "Lock", &button.gameObject()));
              engine::GameObject& tag = Hidden(UiObject(world, "Tag", &button.gameObject()));
              tools._tags[i] = &tag;
              if (i == 1) {
                // The tag holds two price views, of which only the available one is switched on.
                // Neither is visible until the tag itself is, and a switch between them has to
                // change both objects.
                engine::GameObject& available = UiObject(world, "PriceAvailable", &tag);
                engine::GameObject& locked = Hidden(UiObject(world, "PriceLocked", &tag));
                tools._coinItemPriceAvailable = &Label(world, "Price", available, "");
                tools._coinItemPriceLocked = &Label(world, "Price", locked, "");
                tools._priceTagAvailable = &available;
                tools._priceTagLocked = &locked;
              } else {
                Label(world, "Ad", tag, "AD");
                // This animator is on the button's own object, so its clip plays independently of
                // the panel's open and close animations.
                tools._rewardedAnimator = &RealTimeAnimator(
                    button.gameObject(), TriggerController("ToolsetRewarded", {{"Play", "ToolsetRewardedPlay", 0.6f}}));
              }
            }
            return k.root;
          }};
}

engine::Prefab LevelUpSystemTemplate(LevelUpSettings s) {
  return {
      "LevelUpSystem", [s](engine::World& world) -> engine::GameObject& {
        engine::GameObject& root = Hidden(world.CreateObject("LevelUpSystem"));
        auto& micro = root.AddComponent<LevelUp::LevelUpSystemMicroGameManager>();
        auto& data = root.AddComponent<LevelUp::LevelUpSystemDataController>();
        // Assigns only the settings part that the component inherits, so the rest of the component
        // keeps the state it was created with.
        static_cast<LevelUp::LevelUpXpSettings&>(data) = s.xp;
        auto& analytics = root.AddComponent<LevelUp::AnalyticsEventSender>();
        auto& controller = root.AddComponent<LevelUp::Controller>();
        // The references go one way: the manager knows the controller, and the controller knows
        // the data, the analytics sender and the screen. The tree must hold all of them before the
        // root is shown.
        micro._controller = &controller;
        controller._dataController = &data;
        controller._analyticsEventSender = &analytics;

        engine::GameObject& canvas = MicroGameCanvas(world, root);
        engine::GameObject& screen = UiObject(world, "LevelUpScreen", &canvas);
        auto& ui = screen.AddComponent<LevelUp::UiController>();
        controller._uiController = &ui;
        // Both ways out, "ClickNo" and "ClickClaim", end with the same EndAnimFinished event, so
        // whatever follows the closing does not depend on the button pressed. The clips of the
        // gender menu report nothing.
        ui._uiAnimator = &RealTimeAnimator(
            screen, TriggerController("LevelUpScreen",
                                      {{"Open", "LevelUpOpen", 0.5f},
                                       {"OpenFirst", "GenderSelectOpen", 0.5f},
                                       {"EndFirst", "GenderSelectClose", 0.5f},
                                       {"ClickNo", "LevelUpCloseNo", s.closeClip, EndEvent("EndAnimFinished")},
                                       {"ClickClaim", "LevelUpCloseClaim", s.closeClip, EndEvent("EndAnimFinished")}}));
        // The callback is stored on the screen and may be called when the controller is already
        // gone, so it holds it weakly and checks first.
        engine::Weak<LevelUp::Controller> weakController(&controller);
        screen.AddComponent<LevelUp::AnimFinishedEvent>().OnEndAnimFinished = [weakController] {
          if (LevelUp::Controller* c = weakController.Get()) c->OnEndAnimsFinished();
        };
        ui._levelText = &Label(world, "DegreeLabel", screen, "1");
        ui._percentText = &Label(world, "PercentLabel", screen, "+0%");
        // The current and the raised bar have the same place and size, so they lie on top of each
        // other and the difference between their fills can be seen.
        ui._barCurrent = &Bar(world, "BarCurrent", screen, 200.0f);
        ui._barRaised = &Bar(world, "BarRaised", screen, 200.0f);
        ui._questionMark = &Hidden(world.CreateObject("QuestionMark", &screen.transform()));
        // Objects for the offer and for the claim are kept in lists, so more can be added to
        // either state without new fields.
        ui._rewardedButtonObjects.emplace_back(&Hidden(world.CreateObject("XpOffer", &screen.transform())));
        ui._claimButtonObjects.emplace_back(&Hidden(world.CreateObject("ClaimGlow", &screen.transform())));

        engine::GameObject& doctors = world.CreateObject("Doctors", &screen.transform());
        // Each pass adds one doctor to both lists, so the same index gives the open and the veiled
        // doctor of one degree. Adding to only one list would shift the pairs.
        for (int i = 0; i < s.degrees; ++i) {
          const std::string degree = std::to_string(i);
          controller._characters.emplace_back(&Doctor(
              world, doctors, "Doctor" + degree,
              {{"Happy", "DoctorHappy", 0.8f}, {"TransformEnd", "DoctorReveal", 0.6f}, {"Idle", "DoctorIdle", 1.0f}},
              false));
          // The veiled doctor's first clip ends with an event that the trigger component on each
          // look receives; the last argument, true, adds that component.
          controller._hiddenCharacters.emplace_back(
              &Doctor(world, doctors, "VeiledDoctor" + degree,
                      {{"TransformStart", "VeiledTransform", s.transformClip, EndEvent("OnTransformStartAnimFinished")},
                       {"Idle", "VeiledIdle", 1.0f}},
                      true));
        }

        engine::Button& rewarded = PlacedButton(world, "LevelUpRewardedButton", screen, "+XP", {0.0f, -550.0f});
        engine::Button& decline = PlacedButton(world, "LevelUpNoThanksButton", screen, "No thanks", {0.0f, -760.0f});
        engine::Button& claim = PlacedButton(world, "LevelUpClaimButton", screen, "Claim", {0.0f, -340.0f});
        // All three buttons start hidden, so the screen opens without a choice until one is
        // switched on.
        for (engine::Button* button : {&rewarded, &decline, &claim}) button->gameObject().SetActive(false);
        // The manager and the controller point to the same two buttons, so a replaced button has
        // to be set in both places. The claim button is known to the controller alone.
        micro._rewardedButton = &rewarded;
        micro._rewardedButtonObject = &rewarded.gameObject();
        micro._noThanksButton = &decline;
        micro._noThanksButtonObject = &decline.gameObject();
        controller._rewardedButton = &rewarded;
        controller._noThanksButton = &decline;
        controller._claimButton = &claim;

        // Built as part of the level-up screen but hidden, so it stays out of sight unless the
        // menu is opened.
        engine::GameObject& genderMenu = Hidden(UiObject(world, "GenderSelect", &screen));
        auto& menu = genderMenu.AddComponent<LevelUp::FirstSettingsMenuController>();
        controller._firstSettingsMenuController = &menu;
        engine::Button& male = PlacedButton(world, "MaleButton", genderMenu, "Man", {-250.0f, -250.0f});
        engine::Button& female = PlacedButton(world, "FemaleButton", genderMenu, "Woman", {250.0f, -250.0f});
        menu._maleGenderButton = &male;
        menu._femaleGenderButton = &female;
        // Each stroke is a child of its button and hidden at first, so neither gender looks
        // selected when the menu opens.
        menu._maleButtonStroke = &Hidden(world.CreateObject("Stroke", &male.transform()));
        menu._femaleButtonStroke = &Hidden(world.CreateObject("Stroke", &female.transform()));
        engine::GameObject& doneParent = Hidden(UiObject(world, "DoneParent", &genderMenu));
        menu._doneButtonParent = &doneParent;
        engine::Button& done = PlacedButton(world, "GenderDoneButton", doneParent, "Done", {0.0f, -650.0f});
        // The done button is hidden in addition to its parent, so both have to be switched on
        // before it can be seen or pressed.
        done.gameObject().SetActive(false);
        menu._doneButton = &done;
        menu._shineObject = &world.CreateObject("Shine", &genderMenu.transform());
        // The man is added first and the woman second, so index 0 and index 1 of the list depend
        // on this order.
        for (const char* look : {"GenderMan", "GenderWoman"}) {
          engine::GameObject& character = Hidden(world.CreateObject(look, &genderMenu.transform()));
          menu._firstSceneGenderCharacters.emplace_back(&RealTimeAnimator(
              character, TriggerController(look, {{"Idle", "GenderIdle", 1.0f}, {"Happy", "GenderHappy", 0.8f}})));
        }
        return root;
      }};
}

// Stores the templates with their default settings and builds nothing yet: the trees are made when
// a prefab is used. It has to run before any of these addresses is loaded.
void RegisterMicroGameTemplates(engine::AssetRegistry& assets) {
  assets.RegisterPrefab(std::string(SpinnerAddress), WheelOfFortuneTemplate());
  assets.RegisterPrefab(std::string(ChestroomAddress), ChestroomTemplate());
  assets.RegisterPrefab(std::string(ChestroomKeySystemAddress), ChestroomKeySystemTemplate());
  assets.RegisterPrefab(std::string(LevelUpSystemAddress), LevelUpSystemTemplate());
  assets.RegisterPrefab(std::string(MysteryBoxAddress), MysteryBoxTemplate());
  // Every type gets an address and a prefab of its own, although the four share one class, because
  // the type is fixed inside the prefab.
  for (GameData::MicroGameTypes type : RewardedObjectPopupTypes)
    assets.RegisterPrefab(RewardedObjectPopupAddress(type), RewardedObjectPopupTemplate(type));
  assets.RegisterPrefab(std::string(ProgressionSystemAddress), ProgressionSystemTemplate());
  assets.RegisterPrefab(std::string(ToolsetAddress), ToolsetTemplate());
  for (GameData::MicroGameTypes type : CustomizableCharacterPopupTypes)
    assets.RegisterPrefab(MicroGameAddress(type), CustomizableCharacterPopupTemplate(type));
}

std::vector<GameMechBehaviours::MicroGames::MicroGameConditionWrapper> MainSceneMicroGameConditions() {
  using GameData::MicroGameTypes;
  // Each entry names only the type and leaves the rest of the wrapper at its defaults. The
  // thirteen types are the ones registered above, so a new micro game needs both a registration
  // and an entry here.
  return {{MicroGameTypes::Spinner},
          {MicroGameTypes::ChestroomKeySystem},
          {MicroGameTypes::ProgressionSystem},
          {MicroGameTypes::Toolset},
          {MicroGameTypes::Chestroom},
          {MicroGameTypes::LevelUpSystem},
          {MicroGameTypes::RewardedObjectPopupCharacterRW},
          {MicroGameTypes::MysteryBox},
          {MicroGameTypes::RewardedObjectPopupItemWithMoney},
          {MicroGameTypes::RewardedObjectPopupCharacterWithMoney},
          {MicroGameTypes::RewardedObjectPopupItemRW},
          {MicroGameTypes::CustomizableCharacterPopupRW},
          {MicroGameTypes::CustomizableCharacterPopupWithMoney}};
}

// Builds directly below the UI manager and returns the parent object of the overlays, so the
// caller can hang overlays on it. Both the handler and the UI manager are wired before it returns.
engine::GameObject& BuildFloatingOverlays(engine::World& world, UIManager& uiManager, FloatingOverlaySettings s) {
  engine::GameObject& object = world.CreateObject("Floating3DItemOverlayUIsHandler", &uiManager.transform());
  object.transform().SetPosition(s.position);
  auto& handler = object.AddComponent<Overlays::Floating3DItemOverlayUIsHandler>();
  engine::GameObject& cameraObject = world.CreateObject("OverlayCamera", &object.transform());
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // Depth sets the drawing order among cameras: with a value above that of the game's camera, the
  // overlays appear in front.
  camera.depth = s.cameraDepth;
  // Only bubbles, which BubbleCollider puts on this layer, can be hit through this camera; the
  // level's own colliders are ignored.
  cameraObject.AddComponent<engine::PhysicsRaycaster>().eventMask = 1 << FloatingOverlayLayer;
  engine::GameObject& overlays = world.CreateObject("Floating3DOverlays", &object.transform());
  // At the camera's distance along its view, so a screen point at that depth lands on the overlays.
  overlays.transform().SetLocalPosition({0.0f, 0.0f, s.overlayDistance});
  handler._camera = &camera;
  handler._overlaysParent = &overlays.transform();
  uiManager._floating3DItemOverlayUIsHandler = &handler;
  // Handler and UI manager get the same transform, so overlays added through either end up in
  // front of the overlay camera.
  uiManager.Floating3DItemOverlayUIsHandlerParent = &overlays.transform();
  return overlays;
}

}  // namespace MiniGameSystem::UI::Templates
