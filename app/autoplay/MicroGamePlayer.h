#pragma once
// Plays the micro games on screen as a person would, with taps only: spins the
// wheel, opens the chests with the keys, taps the key bubble and the prize
// balloon, and watches the offered ads or declines them by its setting.
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace MiniGameSystem::GameMechBehaviours::MetaGames {
namespace WheelOfFortune {
class WheelOfFortuneManager;
}
namespace Chestroom {
class ChestroomMicroGame;
}
}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames

namespace clinic::autoplay {

class MicroGamePlayer {
 public:
  explicit MicroGamePlayer(bool watchRewardedAds) : _watchRewardedAds(watchRewardedAds) {}

  // Once per frame, before the frame is stepped. True while a micro game covers
  // the level (the wheel, the chest room): nothing else is to be played then.
  bool Step(engine::World& world);

 private:
  using Wheel = MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune::WheelOfFortuneManager;
  using Chestroom = MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom::ChestroomMicroGame;

  void PlayWheel(engine::World& world, Wheel& wheel);
  void PlayChestroom(engine::World& world, Chestroom& room);
  void TapBubbles(engine::World& world);
  bool TapButton(engine::World& world, engine::Button* button, std::string_view what);
  // Only where the object is the first thing a touch would reach.
  bool TapWorld(engine::World& world, const engine::Camera& camera, const engine::GameObject& target,
                std::string_view what);
  void Tap(engine::World& world, engine::Vector2 at);

  bool _watchRewardedAds;
  engine::Vector2 _tapAt{0, 0};
  int _tapFrames = 0;  // frames until the finger lifts
  int _cooldown = 0;   // frames to wait after a tap
  int _cooldownAfterTap = 0;
  bool _megaChestTried = false;
};

}  // namespace clinic::autoplay
