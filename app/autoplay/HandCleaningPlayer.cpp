/*
 * Plays the hand washing level with one finger: soap is rubbed over the dirt, the hands are moved
 * under the water, and a bar is tapped until it leaves. Play hands the two long phases to Soap and
 * Rinse, which take one waypoint at a time and stop when the scene shows that the step is over.
 * The number of dirt spots is taken once, just before soaping, and fixes which waypoints mean
 * spots and which mean rows. Phase changes made here use this class's Enter, which restarts the
 * frame count used for taps.
 */
#include "app/autoplay/HandCleaningPlayer.h"

#include <string>

#include "minigames/hand_cleaning/HandCleaningSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HandCleaning::HandCleaningNames;

namespace {
constexpr std::string_view PhaseNames[] = {"WaitSoap", "Soap",    "WaitWater", "Rinse",
                                           "WaitBar",  "TapDown", "TapUp",     "Done"};
}  // namespace

HandCleaningPlayer::HandCleaningPlayer(Options options)
    : PhasedPlayer("HandCleaningPlayer", Names::Root, Names::Camera, Phase::WaitSoap, options.phaseTimeout, PhaseNames),
      _options(options) {}

void HandCleaningPlayer::Restart(engine::World& world) {
  Enter(world, Phase::WaitSoap);
  _taps = 0;
}

// Hides the base class's Enter. _frames must start at 0 in TapDown and TapUp alike, or the frames
// of one would shorten the other.
void HandCleaningPlayer::Enter(engine::World& world, Phase phase) {
  _frames = 0;
  ForgetPress();
  PhasedPlayer::Enter(world, phase);
}

// Spots are numbered from 0 and the count stops at the first one not seen: if 0, 1 and 3 are in
// view, the result is 2.
int HandCleaningPlayer::DirtSpotsShown(engine::World& world) const {
  int spots = 0;
  while (_view.See(world, std::string(Names::DirtPrefix) + std::to_string(spots))) ++spots;
  return spots;
}

void HandCleaningPlayer::Soap(engine::World& world) {
  // Tested before any steering, since either sign means that there is no more soaping to do.
  if (_view.ShowsState(Names::Dispenser, "Next") || !_view.See(world, Names::Soap)) {
    _finger.Lift(world);
    Enter(world, Phase::WaitWater);
    return;
  }
  // First every dirt spot seen when the soap came, then rows over both hands.
  const int spots = _spots;
  std::optional<engine::Vector2> goal;
  // With 3 spots, waypoints 0 to 2 are the spots and waypoint 3 is the first row point. The stored
  // count is used because a fresh one would shrink as spots go and shift this border.
  if (Waypoint() < spots) {
    const std::string spot = std::string(Names::DirtPrefix) + std::to_string(Waypoint());
    // A spot that has left its idle state needs no more soap and is passed over. One call skips
    // one waypoint, and the next call looks at the one after it.
    if (!_view.ShowsState(spot, "Idle")) {
      AdvanceWaypoint(world, true, 0);
      return;
    }
    goal = _view.See(world, spot);
  } else {
    // With this option the rows are left out: the finger stays up and the test at the top ends the
    // phase.
    if (_options.liftAfterSpots) {
      _finger.Lift(world);
      return;
    }
    goal = _view.SurfacePoint(world, Names::HandsDirt, RowPoint(Waypoint() - spots));
  }
  if (!goal) {
    AdvanceWaypoint(world, true, 0);
    return;
  }
  const bool reached = PressAndSteer(world, Names::Soap, *goal, _options.steering, _options.responseSeconds);
  // While the soap does not follow the finger, the waypoint stays, so a press made too early uses
  // up none of them.
  if (Responding()) AdvanceWaypoint(world, reached, _options.waypointSeconds);
}

void HandCleaningPlayer::Rinse(engine::World& world) {
  if (_view.ShowsState(Names::Hands, "Exit")) {
    _finger.Lift(world);
    Enter(world, Phase::WaitBar);
    return;
  }
  const auto stream = _view.See(world, Names::Water);
  if (!stream) return;
  // Rows over the left hand, then the right one, each brought under the stream.
  const std::size_t step = static_cast<std::size_t>(Waypoint()) % (2 * Rows.size());
  // The waypoint wraps round after both hands, so rinsing goes on until the hands leave. If Rows
  // held 4 points, waypoint 5 would be point 1 on the right hand and waypoint 8 point 0 on the
  // left again.
  const std::string_view hand = step < Rows.size() ? Names::LeftFoam : Names::RightFoam;
  const auto point = _view.SurfacePoint(world, hand, Rows[step % Rows.size()]);
  if (!point) {
    AdvanceWaypoint(world, true, 0);
    return;
  }
  if (!_finger.Down()) _finger.Press(world, ThumbSpot(world));
  // Moving the hands moves the point: steer it onto the stream.
  AdvanceWaypoint(world, _finger.Steer(world, *point, *stream, _options.steering), _options.waypointSeconds);
}

void HandCleaningPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitSoap:
      if (PhaseSeconds(world) >= _options.lookSeconds && _view.See(world, Names::Soap)) {
        // Counted before the first touch, while no spot has been rubbed away yet.
        _spots = DirtSpotsShown(world);
        Enter(world, Phase::Soap);
      }
      return;
    case Phase::Soap:
      Soap(world);
      return;
    case Phase::WaitWater:
      if (PhaseSeconds(world) >= _options.lookSeconds && _view.See(world, Names::Water)) Enter(world, Phase::Rinse);
      return;
    case Phase::Rinse:
      Rinse(world);
      return;
    case Phase::WaitBar:
      if (PhaseSeconds(world) >= _options.lookSeconds && _view.See(world, Names::TapBar)) Enter(world, Phase::TapDown);
      return;
    case Phase::TapDown:
      if (_view.ShowsState(Names::TapBar, "Exit")) {
        Enter(world, Phase::Done);
        return;
      }
      if (!_finger.Down()) {
        _finger.Press(world, ThumbSpot(world));
        ++_taps;
      }
      // The frame of the press counts too: if tapFrames were 4, the finger would go down in the
      // first call and up in the fourth.
      if (++_frames >= _options.tapFrames) {
        _finger.Lift(world);
        Enter(world, Phase::TapUp);
      }
      return;
    case Phase::TapUp:
      // The finger stays up for as many calls as it was down, which keeps two taps apart as
      // separate presses.
      if (++_frames >= _options.tapFrames) Enter(world, Phase::TapDown);
      return;
    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
