#include "app/autoplay/FeverDropPlayer.h"

#include "minigames/fever_drop/FeverDropSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::FeverDrop::FeverDropNames;

FeverDropPlayer::FeverDropPlayer(Options options)
    : StageGamePlayer(Names::Root, Names::Camera, options.phaseTimeout), _options(options) {}

std::string_view FeverDropPlayer::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::WaitBag:
      return "WaitBag";
    case Phase::Dive:
      return "Dive";
    case Phase::Wipe:
      return "Wipe";
    case Phase::WaitThermometer:
      return "WaitThermometer";
    case Phase::Measure:
      return "Measure";
    case Phase::WaitHand:
      return "WaitHand";
    case Phase::AimHand:
      return "AimHand";
    case Phase::Pour:
      return "Pour";
    case Phase::Done:
      return "Done";
  }
  return "?";
}

void FeverDropPlayer::Restart() { _phase = Phase::WaitBag; }

void FeverDropPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  ForgetPress();
  ResetWaypoints(world);
  _onTargetSince = -1;
  NextPhase(world);
}

void FeverDropPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitBag:
      // A moment to look at the new scene before touching it.
      if (PhaseSeconds(world) >= _options.lookSeconds && Seen(world, Names::BagBody)) {
        _finger.Press(world, ThumbSpot(world));
        Enter(world, Phase::Dive);
      }
      return;

    case Phase::Dive:
      if (PhaseSeconds(world) >= _options.diveSeconds) Enter(world, Phase::Wipe);
      return;

    case Phase::Wipe: {
      if (ShowsState(world, Names::BagBody, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitThermometer);
        return;
      }
      const auto goal = SurfacePoint(world, Names::Face, Rows[static_cast<std::size_t>(Waypoint()) % Rows.size()]);
      const auto bag = Seen(world, Names::BagBody);
      AdvanceWaypoint(world, goal && bag && _finger.Steer(world, *bag, *goal, _options.steering),
                      _options.waypointSeconds);
      return;
    }

    case Phase::WaitThermometer:
      if (Seen(world, Names::ThermoTip)) Enter(world, Phase::Measure);
      return;

    case Phase::Measure: {
      if (ShowsState(world, Names::ThermoBody, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitHand);
        return;
      }
      const auto mouth = Seen(world, Names::Mouth);
      if (!mouth) return;
      const double now = world.Time().unscaledTime;
      if (!PressAndSteer(world, Names::ThermoTip, *mouth, _options.steering, _options.responseSeconds) ||
          Seen(world, Names::ThermoRing)) {
        _onTargetSince = -1;
        return;
      }
      // On her mouth and nothing happens: the press came before the thermometer was ready; press again.
      if (_onTargetSince < 0) _onTargetSince = now;
      if (now - _onTargetSince > _options.responseSeconds) {
        _finger.Lift(world);
        _onTargetSince = -1;
      }
      return;
    }

    case Phase::WaitHand:
      if (Seen(world, Names::HandBody)) Enter(world, Phase::AimHand);
      return;

    case Phase::AimHand: {
      const auto goal = Seen(world, Names::PillMouth);
      const auto hand = Seen(world, Names::HandBody);
      if (!goal || !hand) return;
      // Only sideways: the hand slides along her mouth's height.
      if (PressAndSteer(world, Names::HandBody, {goal->x, hand->y}, _options.steering, _options.responseSeconds) &&
          Responding()) {
        _finger.Lift(world);
        Enter(world, Phase::Pour);
      }
      return;
    }

    case Phase::Pour:
      if (ShowsState(world, Names::Body, "Happy")) {
        Finish(world);
        _phase = Phase::Done;
        return;
      }
      if (!_finger.IsDown()) _finger.Press(world, ThumbSpot(world));
      return;

    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
