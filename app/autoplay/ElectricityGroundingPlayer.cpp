/*
 * A switch on _phase takes the level from scanner to poles to charge button, and what shows on
 * screen decides when to move on. The pole phases form a loop: WaitSnap looks for a remaining hint
 * arrow and goes back to DragPole while there is one, so a pole that missed is simply taken again.
 * _pole and _poleFrom are set when a pole is pressed and stay fixed during its drag, while
 * _onTargetSince is cleared at every phase change.
 */
#include "app/autoplay/ElectricityGroundingPlayer.h"

#include <cmath>

#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingNames;

namespace {
// On its point, a pole has stayed put this long: it snapped.
constexpr float SnapWaitSeconds = 0.6f;
// A clamp turned this far from upright leans over its point.
constexpr float TiltDegrees = 8.0f;
const Steering PoleSteering{0.35f, 24.0f, 6.0f};

std::string Part(std::string_view pole, std::string_view part) { return std::string(pole) + std::string(part); }
}  // namespace

ElectricityGroundingPlayer::ElectricityGroundingPlayer(Options options)
    : PhasedPlayer("ElectricityGroundingPlayer", Names::Root, Names::Camera, Phase::WaitScanner, options.phaseTimeout),
      _options(options) {}

void ElectricityGroundingPlayer::Restart(engine::World& world) {
  _pausedOnce = false;
  _taps = 0;
  Enter(world, Phase::WaitScanner);
}

void ElectricityGroundingPlayer::Enter(engine::World& world, Phase phase) {
  // Time on target from one phase must not count in the next, so code that wants to keep it has to
  // set it after this call.
  _onTargetSince = -1;
  PhasedPlayer::Enter(world, phase);
}

std::string ElectricityGroundingPlayer::NextPole() const {
  // The positive pole comes first, so the negative one is taken only when the positive arrow is
  // gone.
  for (std::string_view pole : {Names::PositivePole, Names::NegativePole})
    if (_view.Shown(Part(pole, "Arrow"))) return std::string(pole);
  return {};
}

bool ElectricityGroundingPlayer::Tilted(std::string_view pole) const {
  const engine::GameObject* clamp = _view.Shown(Part(pole, "Clamp"));
  if (!clamp) return false;
  const float z = clamp->transform().localEulerAngles().z;
  // Folded so that leaning either way counts: 350 gives 10 and is tilted, 5 is not.
  return std::min(z, 360.0f - z) > TiltDegrees;
}

void ElectricityGroundingPlayer::Play(engine::World& world) {
  const double now = world.Time().unscaledTime;
  switch (_phase) {
    case Phase::WaitScanner:
      if (_view.Settled(world, Names::Scanner)) {
        _finger.Press(world, *_view.See(world, Names::Scanner));
        Enter(world, Phase::Scanning);
      }
      return;

    case Phase::Scanning: {
      auto scanner = _view.See(world, Names::Scanner);
      auto man = _view.See(world, Names::Man);
      if (!scanner || !man) {
        // The full gauge sends the scanner away.
        _finger.Lift(world);
        Enter(world, Phase::WaitPoles);
        return;
      }
      // Only the first arrival sets the time; slipping off the man later does not restart it.
      if (_finger.Steer(world, *scanner, *man) && _onTargetSince < 0) _onTargetSince = now;
      // With a scanPauseAfter of 1, a scanner that arrives at 5.0 s is let go at 6.0 s, and
      // _pausedOnce keeps that from happening again.
      if (_options.scanPauseAfter > 0 && !_pausedOnce && _onTargetSince >= 0 &&
          now - _onTargetSince >= _options.scanPauseAfter) {
        _pausedOnce = true;
        _finger.Lift(world);
        Enter(world, Phase::ScanPaused);
      }
      return;
    }

    case Phase::ScanPaused:
      if (PhaseSeconds(world) >= _options.scanPauseSeconds) {
        if (auto scanner = _view.See(world, Names::Scanner)) {
          _finger.Press(world, *scanner);
          Enter(world, Phase::Scanning);
          // Set after Enter, which has just cleared it.
          _onTargetSince = now;
        } else {
          // The scanner left while the finger was up, so there is nothing to press again.
          Enter(world, Phase::WaitPoles);
        }
      }
      return;

    case Phase::WaitPoles:
      // The hint arrows show when the poles can be taken.
      if (NextPole().empty()) return;
      // The first pole is taken in the same call; the wait below holds only for WaitSnap.
      [[fallthrough]];
    case Phase::WaitSnap: {
      if (_phase == Phase::WaitSnap && PhaseSeconds(world) < SnapWaitSeconds) return;
      const std::string pole = NextPole();
      if (pole.empty()) {
        Enter(world, Phase::WaitCharge);
        return;
      }
      const std::string body = Part(pole, "Body");
      auto at = _view.See(world, body);
      // The pole must be at rest, since the spot read here becomes one corner of the search area.
      if (!at || !_view.Settled(world, body)) return;
      _pole = pole;
      _poleFrom = *at;
      _finger.Press(world, *at);
      Enter(world, Phase::DragPole);
      return;
    }

    case Phase::DragPole: {
      if (Tilted(_pole)) {
        _finger.Lift(world);
        Enter(world, Phase::WaitSnap);
        return;
      }
      auto body = _view.See(world, Part(_pole, "Body"));
      auto man = _view.See(world, Names::Man);
      if (!body || !man) return;
      // Row by row over the way from where the pole hung to the man.
      const engine::Vector2 centre = (_poleFrom + *man) * 0.5f;
      // A pole at (100, 400) and a man at (300, 200) give the centre (200, 300) and a reach of
      // (100, 100). Without abs, the reach would be negative where the man is left of the pole or
      // lower in value.
      const engine::Vector2 reach = glm::abs(*man - _poleFrom) * 0.5f;
      const engine::Vector2 goal = centre + SweepPoint(Waypoint(), _options.searchRows) * reach;
      AdvanceWaypoint(world, _finger.Steer(world, *body, goal, PoleSteering), _options.searchLegSeconds);
      return;
    }

    case Phase::WaitCharge:
      if (_view.See(world, Names::ChargeDisplay)) Enter(world, Phase::Tapping);
      return;

    case Phase::Tapping: {
      auto button = _view.See(world, Names::ChargeButton);
      if (!_view.See(world, Names::ChargeDisplay) || !button || _taps >= _options.maxTaps) {
        Enter(world, Phase::Done);
        return;
      }
      const int frame = PhaseFrames();
      // With tapFrames at 4 a tap takes 8 frames: down when the count is a multiple of 8, up 4
      // frames later. tapFrames must be above zero, as it is part of the divisor.
      if (frame % (2 * _options.tapFrames) == 0) {
        _finger.Press(world, *button);
        ++_taps;
      } else if (frame % (2 * _options.tapFrames) == _options.tapFrames) {
        _finger.Lift(world);
      }
      return;
    }

    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
