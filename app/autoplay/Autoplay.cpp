/*
 * Decides once per frame who may act: an ad on show stops everything, then a micro game, then a
 * popup button, and only when none of these claims the frame does the mini-game's own player move.
 * That player is made when a new mini-game object appears and is kept until another one replaces
 * it. Wins and losses come from the level manager's event, apart from this chain.
 */
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/GameTable.h"
#include "core/config/MiniGameTypes.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/SessionData.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace clinic::autoplay {

namespace {

using MiniGameSystem::GameData::MiniGameTypes;
using MiniGameSystem::Managers::LevelManager;

// A finger of its own for popups, so a tap never cuts into the player's drag.
constexpr int kPopupFinger = 9;

// Gives null for a type without a table entry, and FollowMiniGame then leaves that game unplayed.
std::unique_ptr<Player> MakePlayer(MiniGameTypes type) {
  const GameEntry* game = FindGame(type);
  return game ? game->makePlayer() : nullptr;
}

}  // namespace

std::optional<PressableButton> FirstPressableButton(engine::World& world, std::span<const std::string_view> names) {
  std::optional<PressableButton> best;
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    // Only names before the best one so far are still of interest. With three names, a pressable
    // button for the last sets the limit to 2; one for the middle name then replaces it and sets
    // the limit to 1.
    const std::size_t limit = best ? best->name : names.size();
    const auto named =
        std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(limit), button->gameObject().name());
    if (named == names.begin() + static_cast<std::ptrdiff_t>(limit)) continue;
    if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
    // A button without a rectangle has no place to tap, so it does not become the best and later
    // buttons can still match its name.
    if (const auto* rect = button->GetComponent<engine::RectTransform>()) {
      best = PressableButton{static_cast<std::size_t>(named - names.begin()), rect->ScreenRect().center()};
      // Nothing can come before the first name, so the search can stop.
      if (best->name == 0) break;
    }
  }
  return best;
}

std::optional<engine::Vector2> PressableButtonAt(engine::World& world, std::string_view name) {
  const std::optional<PressableButton> found = FirstPressableButton(world, std::span(&name, 1));
  return found ? std::optional(found->at) : std::nullopt;
}

Autoplay::Autoplay(engine::World& world, AutoplaySettings settings)
    : _world(world), _settings(settings), _microGames(settings.watchRewardedAds) {
  // The handler captures this, so the destructor has to remove it before the object is gone.
  _completed = LevelManager::LevelSessionCompleted.Add([this](const MiniGameSystem::Managers::MiniGameFinishArray& f) {
    (f.IsSuccessful ? _won : _lost)++;
    engine::Debug::LogFormat("Autoplay: level {} {} ({} won, {} lost)",
                             LevelManager::HasSession() ? LevelManager::Session()->CurrentLevelIndex() : -1,
                             f.IsSuccessful ? "won" : "lost", _won, _lost);
  });
}

Autoplay::~Autoplay() { LevelManager::LevelSessionCompleted.Remove(_completed); }

void Autoplay::Step() {
  // A full-screen ad covers the game: the player waits for it to close.
  if (_world.Get<engine::sdk::MediationSdk>().IsShowing()) return;
  // A micro game over the level (the wheel, the chest room) is played first.
  if (_microGames.Step(_world)) return;
  if (!TapOpenPopupButton()) FollowMiniGame();
}

bool Autoplay::TapOpenPopupButton() {
  auto& input = _world.Get<engine::InputSystem>();
  // A tap takes three calls: the press sets _tapFrames to 2, the next call brings it to 1, and the
  // one after lifts the finger. All three return true, which keeps the mini-game's player still
  // meanwhile.
  if (_tapFrames > 0) {
    if (--_tapFrames == 0) {
      input.TouchUp(kPopupFinger, _tapAt);
      _cooldown = 30;
    }
    return true;
  }
  // During the 30 calls after a tap no button is looked for, which gives the popup time to close,
  // but false lets the mini-game play on.
  if (_cooldown > 0) {
    --_cooldown;
    return false;
  }
  // The ad button of an offer, or its refusal; a rating request is always declined.
  static constexpr std::array<std::string_view, 3> kWatch{"WatchButton", "X3Button", "NoThanksButton"};
  static constexpr std::array<std::string_view, 1> kDecline{"NoThanksButton"};
  // The order is the priority: the refusal is tapped only when neither ad button can be pressed.
  const std::span<const std::string_view> names = _settings.watchRewardedAds
                                                      ? std::span<const std::string_view>(kWatch)
                                                      : std::span<const std::string_view>(kDecline);
  const std::optional<PressableButton> button = FirstPressableButton(_world, names);
  if (!button) return false;
  _tapAt = button->at;
  input.TouchDown(kPopupFinger, _tapAt);
  _tapFrames = 2;
  engine::Debug::LogFormat("Autoplay: tapping {}", names[button->name]);
  return true;
}

void Autoplay::FollowMiniGame() {
  auto* game = _world.FindObjectOfType<MiniGameSystem::MiniGameManager>();
  if (!game) return;
  if (_playing.Get() != &game->gameObject()) {
    // Stored even when no player can be made, so the warning is logged once for this object and
    // not on each frame.
    _playing = &game->gameObject();
    _player = MakePlayer(game->GameType());
    if (!_player)
      engine::Debug::LogWarningFormat("Autoplay: no scripted player for {}",
                                      MiniGameSystem::GameData::ToString(game->GameType()));
  }
  if (_player && !_player->Done()) _player->Step(_world);
}

}  // namespace clinic::autoplay
