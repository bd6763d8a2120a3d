/*
 * Plays the fever level with one finger through three tools in turn: bag, thermometer and hand.
 * Play makes one phase's move per call and goes on when the scene shows a certain animation state
 * or the next tool comes into view. The bag is worked with a single press held from WaitBag to the
 * end of Wipe, while the thermometer and the hand go through PressAndSteer, which handles the
 * press as well. Phase changes made here go through this class's own Enter, which drops the press
 * and timer state of the phase before.
 */
#include "app/autoplay/FeverDropPlayer.h"

#include "minigames/fever_drop/FeverDropSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::FeverDrop::FeverDropNames;

namespace {
// Listed in the order of FeverDropPhase; a phase added there needs its name at the same place
// here.
constexpr std::string_view PhaseNames[] = {"WaitBag", "Dive", "Wipe", "WaitThermometer", "Measure", "WaitHand",
                                           "AimHand", "Pour", "Done"};
}  // namespace

FeverDropPlayer::FeverDropPlayer(Options options)
    : PhasedPlayer("FeverDropPlayer", Names::Root, Names::Camera, Phase::WaitBag, options.phaseTimeout, PhaseNames),
      _options(options) {}

void FeverDropPlayer::Restart(engine::World& world) { Enter(world, Phase::WaitBag); }

// Hides the base class's Enter, so the calls in this class also forget the last press and the time
// spent on target. Without this, a time left over from one phase could count in the next.
void FeverDropPlayer::Enter(engine::World& world, Phase phase) {
  ForgetPress();
  _onTargetSince = -1;
  PhasedPlayer::Enter(world, phase);
}

void FeverDropPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitBag:
      // A moment to look at the new scene before touching it.
      if (PhaseSeconds(world) >= _options.lookSeconds && _view.See(world, Names::BagBody)) {
        _finger.Press(world, ThumbSpot(world));
        Enter(world, Phase::Dive);
      }
      return;

    case Phase::Dive:
      if (PhaseSeconds(world) >= _options.diveSeconds) Enter(world, Phase::Wipe);
      return;

    case Phase::Wipe: {
      if (_view.ShowsState(Names::BagBody, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitThermometer);
        return;
      }
      const auto goal = _view.SurfacePoint(world, Names::Face, RowPoint(Waypoint()));
      const auto bag = _view.See(world, Names::BagBody);
      // Steer runs only when both the face point and the bag are seen. Otherwise the waypoint is
      // reported as not reached, together with the time allowed for it.
      AdvanceWaypoint(world, goal && bag && _finger.Steer(world, *bag, *goal, _options.steering),
                      _options.waypointSeconds);
      return;
    }

    case Phase::WaitThermometer:
      if (_view.See(world, Names::ThermoTip)) Enter(world, Phase::Measure);
      return;

    case Phase::Measure: {
      if (_view.ShowsState(Names::ThermoBody, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitHand);
        return;
      }
      const auto mouth = _view.See(world, Names::Mouth);
      if (!mouth) return;
      const double now = world.Time().unscaledTime;
      // The timer runs only while the tip is on the mouth and no ring is in view. Losing the mouth
      // or seeing the ring clears it, so a measurement under way is not broken off by a new press.
      if (!PressAndSteer(world, Names::ThermoTip, *mouth, _options.steering, _options.responseSeconds) ||
          _view.See(world, Names::ThermoRing)) {
        _onTargetSince = -1;
        return;
      }
      // On her mouth and nothing happens: the press came before the thermometer was ready; press again.
      if (_onTargetSince < 0) _onTargetSince = now;
      // With the default of 0.5, a tip on the mouth since 10.0 seconds without a ring is let go in
      // the first frame after 10.5. The finger is then up, so the next call can press afresh.
      if (now - _onTargetSince > _options.responseSeconds) {
        _finger.Lift(world);
        _onTargetSince = -1;
      }
      return;
    }

    case Phase::WaitHand:
      if (_view.See(world, Names::HandBody)) Enter(world, Phase::AimHand);
      return;

    case Phase::AimHand: {
      const auto goal = _view.See(world, Names::PillMouth);
      const auto hand = _view.See(world, Names::HandBody);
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
      if (_view.ShowsState(Names::Body, "Happy")) {
        Enter(world, Phase::Done);
        return;
      }
      // AimHand has lifted the finger, so this is a new press. Later calls find the finger down
      // and simply keep holding.
      if (!_finger.Down()) _finger.Press(world, ThumbSpot(world));
      return;

    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
