#include "app/autoplay/ElectricityGroundingPlayer.h"

#include <string>

#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace clinic::autoplay {

namespace Names = MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingNames;

namespace {
// On its point, a pole has stayed put this long: it snapped.
constexpr float SnapWaitSeconds = 0.6f;
const Steering PoleSteering{0.35f, 24.0f, 6.0f};
}  // namespace

ElectricityGroundingPlayer::ElectricityGroundingPlayer(Options options)
    : _options(options), _view(Names::Root, Names::Camera) {}

void ElectricityGroundingPlayer::Step(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (!FindGame(world)) return;
  const double now = world.Time().unscaledTime;
  ++_frames;
  if (_finger.GivesUp(world, "ElectricityGroundingPlayer", static_cast<int>(_phase), _phaseStart,
                      _options.phaseTimeout)) {
    _gaveUp = true;
    _phase = Phase::Done;
    return;
  }

  switch (_phase) {
    case Phase::WaitScanner:
      if (_view.Settled(world, Names::Scanner)) {
        _finger.Press(world, *_view.See(world, Names::Scanner));
        Enter(world, Phase::Scanning);
      }
      return;

    case Phase::Scanning: {
      auto scanner = _view.See(world, Names::Scanner);
      auto zone = _view.See(world, Names::ScanZone);
      if (!scanner || !zone) {
        // The full gauge sends the scanner away.
        _finger.Lift(world);
        Enter(world, Phase::WaitPoles);
        return;
      }
      if (_finger.Steer(world, *scanner, *zone) && _onTargetSince < 0) _onTargetSince = now;
      if (_options.scanPauseAfter > 0 && !_pausedOnce && _onTargetSince >= 0 &&
          now - _onTargetSince >= _options.scanPauseAfter) {
        _pausedOnce = true;
        _finger.Lift(world);
        Enter(world, Phase::ScanPaused);
      }
      return;
    }

    case Phase::ScanPaused:
      if (now - _phaseStart >= _options.scanPauseSeconds) {
        if (auto scanner = _view.See(world, Names::Scanner)) {
          _finger.Press(world, *scanner);
          Enter(world, Phase::Scanning);
          _onTargetSince = now;
        } else {
          Enter(world, Phase::WaitPoles);
        }
      }
      return;

    case Phase::WaitPoles:
      // The hint arrows show when the poles can be taken.
      if (!_view.See(world, std::string(Names::PositivePole) + "Arrow") &&
          !_view.See(world, std::string(Names::NegativePole) + "Arrow"))
        return;
      [[fallthrough]];
    case Phase::WaitSnap: {
      if (_phase == Phase::WaitSnap && now - _phaseStart < SnapWaitSeconds) return;
      std::string_view pole;
      std::string_view point;
      if (!NextPole(world, pole, point)) {
        Enter(world, Phase::WaitCharge);
        return;
      }
      auto body = _view.See(world, std::string(pole) + "Body");
      if (!body || !_view.Settled(world, std::string(pole) + "Body")) return;
      _pole = pole;
      _point = point;
      if (_options.wrongPointFirst && !_wrongTried)
        _point = point == Names::PositivePoint ? Names::NegativePoint : Names::PositivePoint;
      _finger.Press(world, *body);
      Enter(world, Phase::DragPole);
      return;
    }

    case Phase::DragPole: {
      auto body = _view.See(world, std::string(_pole) + "Body");
      auto point = _view.See(world, _point);
      if (!body || !point) return;
      if (_finger.Steer(world, *body, *point, PoleSteering)) {
        _wrongTried = true;
        _finger.Lift(world);
        Enter(world, Phase::WaitSnap);
      }
      return;
    }

    case Phase::WaitCharge:
      if (_view.See(world, Names::ChargeDisplay)) Enter(world, Phase::Tapping);
      return;

    case Phase::Tapping: {
      auto button = _view.See(world, Names::ChargeButton);
      if (!_view.See(world, Names::ChargeDisplay) || !button || _taps >= _options.maxTaps) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      if (_frames % (2 * _options.tapFrames) == 0) {
        _finger.Press(world, *button);
        ++_taps;
      } else if (_frames % (2 * _options.tapFrames) == _options.tapFrames) {
        _finger.Lift(world);
      }
      return;
    }

    case Phase::Done:
      return;
  }
}

bool ElectricityGroundingPlayer::NextPole(engine::World& world, std::string_view& pole, std::string_view& point) const {
  // A pole is on when its body sits on its point on screen.
  const std::pair<std::string_view, std::string_view> pairs[] = {{Names::PositivePole, Names::PositivePoint},
                                                                 {Names::NegativePole, Names::NegativePoint}};
  for (const auto& [p, q] : pairs) {
    auto body = _view.See(world, std::string(p) + "Body");
    auto target = _view.See(world, q);
    if (body && target && glm::length(*body - *target) <= PoleSteering.onTarget * 2.0f) continue;
    pole = p;
    point = q;
    return true;
  }
  return false;
}

bool ElectricityGroundingPlayer::FindGame(engine::World& world) {
  // A new scene: the level started (again) from the beginning.
  return _view.Follow(world, _finger, [&] { Enter(world, Phase::WaitScanner); });
}

void ElectricityGroundingPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _phaseStart = world.Time().unscaledTime;
  _onTargetSince = -1;
  _frames = 0;
  _view.ForgetSettling();
}

}  // namespace clinic::autoplay
