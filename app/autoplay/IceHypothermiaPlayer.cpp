/*
 * Wears down one frozen spot at a time with a single held touch. Step does one phase's work per
 * call: wait for the torch to settle and press, steer the flame round the corners of the chosen
 * spot, lift when no frozen spot is left, then wait until the torch is out of view. FindGame runs
 * before each phase and starts over on a new scene. The phase clock restarts on every Enter and
 * every newly chosen spot, so the timeout measures time without headway.
 */
#include "app/autoplay/IceHypothermiaPlayer.h"

#include <limits>
#include <string>

#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"

namespace clinic::autoplay {

namespace Names = MiniGames::IceHypothermia_Minigame::IceHypothermiaNames;

namespace {
constexpr std::string_view Parts[] = {Names::Head, Names::LeftArm, Names::RightArm, Names::LeftLeg, Names::RightLeg};
// The rub goes round the spot's corners, so the flame moves along both axes.
constexpr engine::Vector2 Corners[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
}  // namespace

IceHypothermiaPlayer::IceHypothermiaPlayer(Options options) : _options(options), _view(Names::Root, Names::Camera) {}

bool IceHypothermiaPlayer::Frozen(const engine::GameObject* spot) const {
  if (!spot || !spot->activeInHierarchy()) return false;
  // Relies on the spot's name ending in SpotSuffix: that length is cut off to get the part, and
  // the part plus TickSuffix names the object that carries the sparkle.
  const std::string part(spot->name().substr(0, spot->name().size() - Names::SpotSuffix.size()));
  const engine::GameObject* tick = _view.Object(part + std::string(Names::TickSuffix));
  const auto* sparkle = tick ? tick->GetComponent<engine::ParticleSystem>() : nullptr;
  // A spot with no tick or no particle system counts as frozen, so it is rubbed until it is hidden
  // or the phase times out.
  return !sparkle || !sparkle->IsSimulating();
}

const engine::GameObject* IceHypothermiaPlayer::NextSpot(engine::World& world, engine::Vector2 flame) const {
  const engine::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (std::string_view part : Parts) {
    const engine::GameObject* spot = _view.Object(std::string(part) + std::string(Names::SpotSuffix));
    if (!Frozen(spot)) continue;
    const auto at = _view.See(world, spot);
    if (!at) continue;
    const float d = glm::length(*at - flame);
    if (d < best) {
      best = d;
      nearest = spot;
    }
  }
  return nearest;
}

void IceHypothermiaPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!FindGame(world)) return;
  if (_finger.GivesUp(world, "IceHypothermiaPlayer", static_cast<int>(_phase), _phaseStart, _options.phaseTimeout)) {
    _gaveUp = true;
    _phase = Phase::Done;
    return;
  }

  switch (_phase) {
    case Phase::WaitTorch:
      if (!_view.Settled(world, Names::Torch)) return;
      // The torch follows drags from anywhere: the finger works it from below, clear of the panel.
      _finger.Press(world, PlayerFinger::ClearSpot(world));
      Enter(world, Phase::Melt);
      return;

    case Phase::Melt: {
      const auto flame = _view.See(world, Names::Flame);
      if (!flame) return;
      // The chosen spot is kept until it stops being frozen, so the goal does not jump to another
      // spot that comes nearer during the rub. A null spot is not frozen either, which makes the
      // first choice.
      if (!Frozen(_spot)) {
        _spot = NextSpot(world, *flame);
        if (!_spot) {
          _finger.Lift(world);
          Enter(world, Phase::WaitLeave);
          return;
        }
        // A new spot is progress.
        _phaseStart = world.Time().unscaledTime;
      }
      const auto spot = _view.See(world, _spot);
      if (!spot) return;
      const engine::Vector2 goal = *spot + Corners[_corner] * _options.rub;
      // The corner moves on only when Steer reports true. With rub at 30 the goals lie at (30,30),
      // (-30,-30), (30,-30) and (-30,30) from the spot, then start again.
      if (_finger.Steer(world, *flame, goal)) _corner = (_corner + 1) % std::size(Corners);
      return;
    }

    case Phase::WaitLeave:
      // The torch leaves once the patient is free.
      if (!_view.See(world, Names::Torch)) Enter(world, Phase::Done);
      return;

    case Phase::Done:
      return;
  }
}

bool IceHypothermiaPlayer::FindGame(engine::World& world) {
  // A new scene: the level started (again) from the beginning.
  return _view.Follow(world, _finger, [&] {
    // The pointer belongs to the previous scene and must be dropped before Melt asks whether it is
    // frozen.
    _spot = nullptr;
    _corner = 0;
    Enter(world, Phase::WaitTorch);
  });
}

void IceHypothermiaPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _phaseStart = world.Time().unscaledTime;
  _view.ForgetSettling();
}

}  // namespace clinic::autoplay
