#pragma once
// Plays the game unattended, as a person would: the scripted player of the
// mini-game on screen steers it with simulated touches, and the open popups'
// buttons are tapped. Counts the levels as they end.
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "app/autoplay/MicroGamePlayer.h"
#include "app/autoplay/Player.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace clinic::autoplay {

// The screen centre of the button of that name when it can be pressed (active,
// enabled, interactable); none otherwise.
std::optional<engine::Vector2> PressableButtonAt(engine::World& world, std::string_view name);

struct PressableButton {
  std::size_t name;  // index in the names asked for
  engine::Vector2 at;
};
// Of the names, the first that names a pressable button, and that button's
// centre; one look over the buttons, whatever the number of names.
std::optional<PressableButton> FirstPressableButton(engine::World& world, std::span<const std::string_view> names);

struct AutoplaySettings {
  // At a rewarded offer (second chance, tripled reward) tap the ad button; else decline.
  bool watchRewardedAds = true;
};

class Autoplay {
 public:
  Autoplay(engine::World& world, AutoplaySettings settings);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Once per frame, before the frame is stepped.
  void Step();

  int CompletedLevels() const { return _won + _lost; }
  int Won() const { return _won; }
  int Lost() const { return _lost; }

 private:
  bool TapOpenPopupButton();
  void FollowMiniGame();

  engine::World& _world;
  AutoplaySettings _settings;
  std::unique_ptr<Player> _player;
  MicroGamePlayer _microGames;
  engine::Weak<engine::GameObject> _playing;  // the mini-game the player was made for
  engine::EventToken _completed;
  int _won = 0;
  int _lost = 0;
  engine::Vector2 _tapAt{0, 0};
  int _tapFrames = 0;  // frames left until a pressed popup button is released
  int _cooldown = 0;   // frames to wait after a tap before looking again
};

}  // namespace clinic::autoplay
