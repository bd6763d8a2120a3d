/*
 * Taps through the small games and offers that open around a level, using a finger of its own.
 * Each Step first advances the tap in progress and its cooldown, then finds what is open in a
 * fixed order: wheel, level-up, offer, chest room, and last the toolset and floating bubbles. The
 * Play methods try their buttons in order of preference and stop at the first tap that lands, so
 * at most one tap starts per Step. Ads are asked for only when _watchRewardedAds is set.
 */
#include "app/autoplay/MicroGamePlayer.h"

#include "app/autoplay/PlayerFinger.h"

#include <vector>

#include "core/gamedata/GameDataManager.h"
#include "core/ui/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/micro_games/chest_room/ChestroomMicroGame.h"
#include "screens/micro_games/key_collection/KeyBubble.h"
#include "screens/micro_games/level_up/FirstSettingsMenuController.h"
#include "screens/micro_games/level_up/LevelUpSystemMicroGameManager.h"
#include "screens/micro_games/money_bubble/Floating3DRewardedMoneyBubbleUIElement.h"
#include "screens/micro_games/rewarded_object/RewardedItemOffer.h"
#include "screens/micro_games/toolset/ToolsetMicroGame.h"
#include "screens/micro_games/wheel_of_fortune/WheelOfFortuneManager.h"

namespace clinic::autoplay {

namespace {

namespace Meta = MiniGameSystem::GameMechBehaviours::MetaGames;
using MiniGameSystem::UI::Overlays::Floating3DItemOverlayUIsHandler;

// A finger of its own, so a tap never cuts into the mini-game player's drag.
constexpr int kMicroGameFinger = 8;
// Counted in Steps: a touch made in one Step is released two Steps later.
constexpr int kTapFrames = 2;
// The cooldown starts at the release, so the next tap can come 22 Steps after the last one, or 122
// after an ad was asked for.
constexpr int kCooldownFrames = 20;
// After asking for an ad: the next one may still be loading.
constexpr int kAdCooldownFrames = 120;

bool Usable(const engine::Button* button) { return button && button->IsActiveAndEnabled() && button->IsInteractable(); }

}  // namespace

// Returns true as long as the wheel, level-up, an offer or the chest room is open, even between
// taps. The toolset and the bubbles give false, even in a Step that taps one.
bool MicroGamePlayer::Step(engine::World& world) {
  auto& input = world.Get<engine::InputSystem>();
  if (_tapFrames > 0) {
    if (--_tapFrames == 0) {
      input.TouchUp(kMicroGameFinger, _tapAt);
      _cooldown = _cooldownAfterTap;
    }
  } else if (_cooldown > 0) {
    --_cooldown;
  }
  const bool idle = _tapFrames == 0 && _cooldown == 0;

  if (auto* wheel = world.FindObjectOfType<Meta::WheelOfFortune::WheelOfFortuneManager>(); wheel && wheel->IsOpen()) {
    if (idle) PlayWheel(world, *wheel);
    return true;
  }
  if (auto* levelUp = world.FindObjectOfType<LevelUp>(); levelUp && levelUp->IsOpen()) {
    if (idle) PlayLevelUp(world, *levelUp);
    return true;
  }
  for (auto* offer : world.FindObjectsOfType<Meta::RewardedItemOffer>())
    if (offer->IsOpen()) {
      // An offer that is closing gets no more taps but still counts as open, so the result stays
      // true until it has gone.
      if (idle && !offer->IsClosing()) PlayOffer(world, *offer);
      return true;
    }
  if (auto* room = world.FindObjectOfType<Meta::Chestroom::ChestroomMicroGame>(); room && room->IsOpen()) {
    if (idle) PlayChestroom(world, *room);
    return true;
  }
  // Reached only when none of the four above is open, which ends the chest room visit and allows
  // the mega chest again on the next one.
  _megaChestTried = false;
  if (!idle) return false;
  // A toolset tap ends the Step here; going on to the bubbles could start a second touch on the
  // same finger before the first is released.
  for (auto* tools : world.FindObjectsOfType<Meta::Toolset::ToolsetMicroGame>())
    if (tools->IsOpen() && !tools->IsClosing() && PlayToolset(world, *tools)) return false;
  TapBubbles(world);
  return false;
}

// Sets the ordinary cooldown each time, so a caller that needs the longer one must set it after
// the tap, not before.
void MicroGamePlayer::Tap(engine::World& world, engine::Vector2 at) {
  _tapAt = at;
  world.Get<engine::InputSystem>().TouchDown(kMicroGameFinger, at);
  _tapFrames = kTapFrames;
  _cooldownAfterTap = kCooldownFrames;
}

// False means nothing was pressed, because the button is missing, disabled or has no rectangle.
// Callers use that to fall through to their next choice.
bool MicroGamePlayer::TapButton(engine::World& world, engine::Button* button, std::string_view what) {
  if (!Usable(button)) return false;
  const auto* rect = button->GetComponent<engine::RectTransform>();
  if (!rect) return false;
  engine::Debug::LogFormat("Autoplay: {}", what);
  Tap(world, rect->ScreenRect().center());
  return true;
}

bool MicroGamePlayer::TapWorld(engine::World& world, const engine::Camera& camera, const engine::GameObject& target,
                               std::string_view what) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(target.transform().position());
  // A floating bubble under a panel button is not reachable.
  if (!FirstTouchAt({screen.x, screen.y}).Reaches(target)) return false;
  engine::Debug::LogFormat("Autoplay: {}", what);
  Tap(world, {screen.x, screen.y});
  return true;
}

// The free spin comes first, then one ad request for this wheel, and declining is left for when
// neither could be tapped.
void MicroGamePlayer::PlayWheel(engine::World& world, Wheel& wheel) {
  if (TapButton(world, wheel._freeSpinButton.Get(), "spinning the wheel")) return;
  if (WatchOnce(world, wheel, wheel._rewardedButton.Get(), "watching an ad for the mega spin")) return;
  TapButton(world, wheel._noThanksButton.Get(), "declining the mega spin");
}

void MicroGamePlayer::PlayChestroom(engine::World& world, Chestroom& room) {
  const engine::Camera* camera = room.RootObject().GetComponentInChildren<engine::Camera>();
  if (!camera) return;
  // The mega chest once per visit, when ads are watched.
  if (_watchRewardedAds && !_megaChestTried)
    for (const auto& weak : room._chests)
      if (auto* mega = dynamic_cast<Meta::Chestroom::RewardedChestBehaviour*>(weak.Get()); mega && !mega->IsBlocked()) {
        // Set before the tap is tried, so a mega chest that is covered at this moment is not tried
        // again during this visit.
        _megaChestTried = true;
        if (TapWorld(world, *camera, mega->gameObject(), "tapping the mega chest")) return;
      }
  // Ordinary chests are tried only with a usable key, in list order. One that cannot be reached is
  // passed over for the next.
  if (room.GetUsableKey())
    for (const auto& weak : room._chests)
      if (auto* chest = dynamic_cast<Meta::Chestroom::ChestBehaviour*>(weak.Get()); chest && !chest->IsOpened())
        if (TapWorld(world, *camera, chest->gameObject(), "opening a chest")) return;
  // While X3KeysAreUsed is true, neither the ad button nor the leave button is tapped.
  if (!room.X3KeysAreUsed() && WatchOnce(world, room, room._rewardedButton.Get(), "watching an ad for more keys"))
    return;
  if (!room.X3KeysAreUsed()) TapButton(world, room._noThanksButton.Get(), "leaving the chest room");
}

void MicroGamePlayer::PlayLevelUp(engine::World& world, LevelUp& levelUp) {
  const auto* controller = levelUp._controller.Get();
  if (!controller) return;
  // While this menu is showing, the claim and ad buttons below are not considered. Choosing and
  // confirming take separate Steps, since the confirm tap waits until IsGenderSelected reports
  // true.
  if (auto* menu = controller->_firstSettingsMenuController.Get(); menu && menu->gameObject().activeInHierarchy()) {
    if (!menu->IsGenderSelected()) {
      TapButton(world, menu->_femaleGenderButton.Get(), "choosing the woman doctor");
      return;
    }
    TapButton(world, menu->_doneButton.Get(), "confirming the gender");
    return;
  }
  if (TapButton(world, controller->_claimButton.Get(), "claiming the new degree")) return;
  if (WatchOnce(world, levelUp, levelUp._rewardedButton.Get(), "watching an ad for more experience")) return;
  TapButton(world, levelUp._noThanksButton.Get(), "declining more experience");
}

// Asks for an ad once per micro game, remembered by instance id. The tap is the last condition, so
// a button that is not usable yet does not use up the request. Only the latest id is kept: asking
// on another micro game replaces it.
bool MicroGamePlayer::WatchOnce(engine::World& world, const engine::Object& microGame, engine::Button* button,
                                std::string_view what) {
  if (!_watchRewardedAds || _adAskedOn == microGame.InstanceId() || !TapButton(world, button, what)) return false;
  _adAskedOn = microGame.InstanceId();
  _cooldownAfterTap = kAdCooldownFrames;
  return true;
}

void MicroGamePlayer::PlayOffer(engine::World& world, Meta::RewardedItemOffer& offer) {
  if (WatchOnce(world, offer, offer._rewardedButton.Get(), "watching an ad for the offered item")) return;
  // The buy button counts only where the money is there; a refused purchase leaves it as it was.
  if (MiniGameSystem::Managers::GameDataManager::DoesPlayerHaveXPrimaryMoney(offer.Prize()) &&
      TapButton(world, offer._buyMoneyButton.Get(), "buying the offered item"))
    return;
  // Declining is the last resort, after the ad was asked for or could not be, and the price could
  // not be paid or the buy button not tapped.
  TapButton(world, offer._noThanksButton.Get(), "declining the offered item");
}

bool MicroGamePlayer::PlayToolset(engine::World& world, Meta::Toolset::ToolsetMicroGame& tools) {
  if (_toolChosenOn == tools.InstanceId()) return false;
  // Marked before the buttons are tried, so each toolset gets a single attempt: if neither button
  // can be tapped now, later Steps go straight on to the bubbles.
  _toolChosenOn = tools.InstanceId();
  if (_watchRewardedAds && TapButton(world, tools._toolsetRewardedButton.Get(), "choosing the rewarded tool")) {
    // Must follow TapButton, which has just set the short cooldown through Tap.
    _cooldownAfterTap = kAdCooldownFrames;
    return true;
  }
  return MiniGameSystem::Managers::GameDataManager::DoesPlayerHaveXPrimaryMoney(tools.Prize()) &&
         TapButton(world, tools._toolsetBuyMoneyButton.Get(), "buying the second tool");
}

// Taps at most one bubble per call, keys before prize balloons. Blocked or non-floating ones are
// skipped, and without an overlay camera there is no way to place a tap, so nothing happens.
void MicroGamePlayer::TapBubbles(engine::World& world) {
  const engine::Camera* camera = Floating3DItemOverlayUIsHandler::Camera();
  if (!camera) return;
  for (auto* bubble : world.FindObjectsOfType<Meta::ChestroomKeySystem::Floating3DRewardedKeyBubbleUIElement>())
    if (!bubble->IsBlocked() && bubble->IsFloating() &&
        TapWorld(world, *camera, bubble->gameObject(), "tapping the key bubble"))
      return;
  if (!_watchRewardedAds) return;
  for (auto* balloon : world.FindObjectsOfType<Meta::MoneyBubble::Floating3DRewardedMoneyBubbleUIElement>())
    if (!balloon->IsBlocked() && balloon->Bubble() && balloon->IsFloating() &&
        TapWorld(world, *camera, balloon->gameObject(), "tapping the prize balloon"))
      return;
}

}  // namespace clinic::autoplay
