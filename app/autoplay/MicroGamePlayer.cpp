#include "app/autoplay/MicroGamePlayer.h"

#include <vector>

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
#include "screens/micro_games/money_bubble/Floating3DRewardedMoneyBubbleUIElement.h"
#include "screens/micro_games/wheel_of_fortune/WheelOfFortuneManager.h"

namespace clinic::autoplay {

namespace {

namespace Meta = MiniGameSystem::GameMechBehaviours::MetaGames;
using MiniGameSystem::UI::Overlays::Floating3DItemOverlayUIsHandler;

// A finger of its own, so a tap never cuts into the mini-game player's drag.
constexpr int kMicroGameFinger = 8;
constexpr int kTapFrames = 2;
constexpr int kCooldownFrames = 20;
// After asking for an ad: the next one may still be loading.
constexpr int kAdCooldownFrames = 120;

// What a touch there would press first: a floating bubble under a panel button is not reachable.
bool FirstTouchedIs(engine::Vector2 screen, const engine::GameObject& target) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  engine::PointerEventData data;
  data.position = screen;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  const engine::GameObject* first = hits.empty() ? nullptr : hits.front().gameObject.Get();
  return first && (first == &target || first->transform().IsChildOf(target.transform()));
}

bool Usable(const engine::Button* button) { return button && button->IsActiveAndEnabled() && button->IsInteractable(); }

}  // namespace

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
  if (auto* room = world.FindObjectOfType<Meta::Chestroom::ChestroomMicroGame>(); room && room->IsOpen()) {
    if (idle) PlayChestroom(world, *room);
    return true;
  }
  _megaChestTried = false;
  if (idle) TapBubbles(world);
  return false;
}

void MicroGamePlayer::Tap(engine::World& world, engine::Vector2 at) {
  _tapAt = at;
  world.Get<engine::InputSystem>().TouchDown(kMicroGameFinger, at);
  _tapFrames = kTapFrames;
  _cooldownAfterTap = kCooldownFrames;
}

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
  if (!FirstTouchedIs({screen.x, screen.y}, target)) return false;
  engine::Debug::LogFormat("Autoplay: {}", what);
  Tap(world, {screen.x, screen.y});
  return true;
}

void MicroGamePlayer::PlayWheel(engine::World& world, Wheel& wheel) {
  if (TapButton(world, wheel._freeSpinButton.Get(), "spinning the wheel")) return;
  if (_watchRewardedAds) {
    if (TapButton(world, wheel._rewardedButton.Get(), "watching an ad for the mega spin"))
      _cooldownAfterTap = kAdCooldownFrames;
    return;
  }
  TapButton(world, wheel._noThanksButton.Get(), "declining the mega spin");
}

void MicroGamePlayer::PlayChestroom(engine::World& world, Chestroom& room) {
  const engine::Camera* camera = room.RootObject().GetComponentInChildren<engine::Camera>();
  if (!camera) return;
  // The mega chest once per visit, when ads are watched.
  if (_watchRewardedAds && !_megaChestTried)
    for (const auto& weak : room._chests)
      if (auto* mega = dynamic_cast<Meta::Chestroom::RewardedChestBehaviour*>(weak.Get()); mega && !mega->IsBlocked()) {
        _megaChestTried = true;
        if (TapWorld(world, *camera, mega->gameObject(), "tapping the mega chest")) return;
      }
  if (room.GetUsableKey())
    for (const auto& weak : room._chests)
      if (auto* chest = dynamic_cast<Meta::Chestroom::ChestBehaviour*>(weak.Get()); chest && !chest->IsOpened())
        if (TapWorld(world, *camera, chest->gameObject(), "opening a chest")) return;
  if (_watchRewardedAds && !room.X3KeysAreUsed() &&
      TapButton(world, room._rewardedButton.Get(), "watching an ad for more keys")) {
    _cooldownAfterTap = kAdCooldownFrames;
    return;
  }
  if (!room.X3KeysAreUsed()) TapButton(world, room._noThanksButton.Get(), "leaving the chest room");
}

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
