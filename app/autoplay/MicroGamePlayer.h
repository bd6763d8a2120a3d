#pragma once
// Plays the micro games on screen as a person would, with taps only: spins the
// wheel, chooses the doctor's gender and claims or declines on the level-up screen, takes or declines the item and
// character offers, picks a tool of the toolset once, opens the chests with the keys, taps the key bubble and the
// prize balloon, and watches the offered ads or declines them by its setting. The progression bar needs no touch.
#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Object;
class World;
}  // namespace engine

namespace MiniGameSystem::GameMechBehaviours::MetaGames {
namespace WheelOfFortune {
class WheelOfFortuneManager;
}
namespace Chestroom {
class ChestroomMicroGame;
}
namespace LevelUpSystem {
class LevelUpSystemMicroGameManager;
}
namespace Toolset {
class ToolsetMicroGame;
}
class RewardedItemOffer;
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
  using LevelUp = MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem::LevelUpSystemMicroGameManager;

  void PlayWheel(engine::World& world, Wheel& wheel);
  void PlayChestroom(engine::World& world, Chestroom& room);
  void PlayLevelUp(engine::World& world, LevelUp& levelUp);
  void PlayOffer(engine::World& world, MiniGameSystem::GameMechBehaviours::MetaGames::RewardedItemOffer& offer);
  // One tool per toolset: the ad's tool when ads are watched, else the bought one when affordable.
  bool PlayToolset(engine::World& world,
                   MiniGameSystem::GameMechBehaviours::MetaGames::Toolset::ToolsetMicroGame& tools);
  // Asks for the ad once per micro game: one that did not come (no video) is not asked for
  // again, and the offer is declined as a person would.
  bool WatchOnce(engine::World& world, const engine::Object& microGame, engine::Button* button, std::string_view what);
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
  // Micro games known by instance, never by address: a new popup may take a freed one's memory.
  std::uint64_t _adAskedOn = 0;
  std::uint64_t _toolChosenOn = 0;
};

}  // namespace clinic::autoplay
