#include "app/autoplay/MoneyMagnetPlayer.h"

#include "minigames/common/TemplateBuilder.h"
#include "minigames/money_magnet/MoneyMagnetSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/ScreenState.h"
#include "platform/render/SpriteRenderer.h"

namespace clinic::autoplay {

namespace Names = MiniGames::MoneyMagnet::MoneyMagnetNames;

namespace {
constexpr std::string_view PhaseNames[] = {"Reach", "Carry", "Crash", "Done"};
const Steering Steady{.gain = 0.15f, .maxStep = 18.0f, .onTarget = 14.0f};
// Seconds a press may go unanswered by the magnet before it is tried again.
constexpr float ResponseSeconds = 0.5f;
// Seconds the tip may rest on the coin without picking it up before the finger presses again.
constexpr double PickUpSeconds = 0.4;
// Pixels kept above the wall's top while carrying, so the hanging coin clears it.
constexpr float Clearance = 110.0f;
// Pixels the failing player backs off from the wall between knocks.
constexpr float BackOff = 160.0f;
// Seconds one knock or back-off may take before the other is tried.
constexpr float KnockSeconds = 1.2f;
// The bar shows full: the level is lost.
constexpr float FullDamage = 0.98f;
}  // namespace

MoneyMagnetPlayer::MoneyMagnetPlayer(Options options)
    : PhasedPlayer("MoneyMagnetPlayer", Names::Root, Names::CameraPath, Phase::Reach, options.phaseTimeout, PhaseNames),
      _options(options) {}

engine::Vector2 MoneyMagnetPlayer::PressSpot(engine::World& world) const {
  const auto& screen = world.Get<engine::ScreenState>();
  return {static_cast<float>(screen.width()) / 2.0f, static_cast<float>(screen.height()) * 0.36f};
}

bool MoneyMagnetPlayer::Regrip(engine::World& world) {
  if (!_finger.Down()) return false;
  const auto& screen = world.Get<engine::ScreenState>();
  const engine::Vector2 at = _finger.At();
  if (at.x > 1.0f && at.y > 1.0f && at.x < static_cast<float>(screen.width()) - 1.0f &&
      at.y < static_cast<float>(screen.height()) - 1.0f)
    return false;
  // No room left to drag this way: the finger lets go and takes a new grip
  // (a held coin drops where it is and is picked up again by the next press).
  _finger.Lift(world);
  ForgetPress();
  return true;
}

void MoneyMagnetPlayer::Restart(engine::World& world) {
  Enter(world, Phase::Reach);
  _onCoinSince = -1;
  _towardsWall = true;
  _pickUps = 0;
}

bool MoneyMagnetPlayer::CoinHeld() const {
  // The coin clings to the magnet, and flinches when it hits something on the way.
  return _view.ShowsState(Names::Coin, "Hold") || _view.ShowsState(Names::Coin, "Hit");
}

float MoneyMagnetPlayer::DamageShown() const { return _view.BarFill(Names::DamageBar).value_or(0.0f); }

void MoneyMagnetPlayer::Play(engine::World& world) {
  if (_view.ShowsState(Names::Man, "Exit") || DamageShown() > FullDamage) {
    Enter(world, Phase::Done);
    return;
  }
  switch (_phase) {
    case Phase::Reach:
      Reach(world);
      break;
    case Phase::Carry:
      Carry(world);
      break;
    case Phase::Crash:
      Crash(world);
      break;
    case Phase::Done:
      break;
  }
}

void MoneyMagnetPlayer::Reach(engine::World& world) {
  if (CoinHeld()) {
    ++_pickUps;
    _onCoinSince = -1;
    const auto coin = _view.See(world, Names::Coin);
    _carryFrom = coin.value_or(engine::Vector2{0, 0});
    _towardsWall = true;
    Enter(world, _options.crashIntoWall ? Phase::Crash : Phase::Carry);
    return;
  }
  const auto coin = _view.See(world, Names::Coin);
  if (!coin) return;
  if (Regrip(world)) return;
  const bool onCoin = PressAndSteer(world, Names::MagnetTip, *coin, Steady, ResponseSeconds);
  const double now = world.Time().unscaledTime;
  if (!onCoin) {
    _onCoinSince = -1;
    return;
  }
  if (_onCoinSince < 0) _onCoinSince = now;
  if (now - _onCoinSince > PickUpSeconds) {
    // The magnet is not on: a fresh press switches it on over the coin.
    _finger.Lift(world);
    ForgetPress();
    _onCoinSince = -1;
  }
}

void MoneyMagnetPlayer::Carry(engine::World& world) {
  if (!CoinHeld()) {
    Enter(world, Phase::Reach);
    return;
  }
  if (Regrip(world)) return;
  const auto top = _view.See(world, Names::WallTop);
  const auto goal = _view.See(world, Names::Goal);
  if (!top || !goal) return;
  const float clearY = top->y + Clearance;
  const engine::Vector2 waypoints[] = {{_carryFrom.x, clearY}, {goal->x, clearY}, *goal};
  const int index = Waypoint() < 3 ? Waypoint() : 2;
  const bool reached = PressAndSteer(world, Names::MagnetTip, waypoints[index], Steady, ResponseSeconds);
  if (index < 2) AdvanceWaypoint(world, reached, KnockSeconds * 4);
}

void MoneyMagnetPlayer::Crash(engine::World& world) {
  if (!CoinHeld()) {
    Enter(world, Phase::Reach);
    return;
  }
  if (Regrip(world)) return;
  const auto wall = _view.See(world, Names::Wall);
  const auto tip = _view.See(world, Names::MagnetTip);
  if (!wall || !tip) return;
  // Sideways only, at the height the coin was picked up.
  const engine::Vector2 goal{_towardsWall ? wall->x : wall->x - BackOff, tip->y};
  const bool reached = PressAndSteer(world, Names::MagnetTip, goal, Steady, ResponseSeconds);
  const int before = Waypoint();
  AdvanceWaypoint(world, reached, KnockSeconds);
  if (Waypoint() != before) _towardsWall = !_towardsWall;
}

}  // namespace clinic::autoplay
