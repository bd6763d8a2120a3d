/*
 * Runs the per-frame checks shared by scripted players before handing over to the player's own
 * Play. Step looks for the game, lifts the finger when the view has changed, restarts on a new
 * scene, waits while something covers the game, and then checks for progress before playing. The
 * phase clock, frame count and waypoints kept here are what the helpers below read, and NewPhase
 * resets them together.
 */
#include "app/autoplay/PhasedPlayer.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

void PlayerFrame::Step(engine::World& world) {
  if (_done) return;
  const GameView::Look look = _view.Find(world);
  if (look != GameView::Look::Same) _finger.Lift(world);
  if (look == GameView::Look::Gone) return;
  if (look == GameView::Look::New) {
    ++_starts;
    // Set here as well, since NewPhase leaves the clock alone when it runs on progress only.
    Progress(world);
    _sawPrompt = false;
    _framesUp = 0;
    NewPhase(world);
    Restart(world);
  }
  if (!_view.HasCamera()) return;
  // A person waits for what covers the game to go (a rating request, a popup) before touching
  // it: a press now would land on that, not on the game. A touch already held stays with what
  // it pressed. The wait is not a phase without progress.
  if (!_finger.Down() && _view.Covered()) {
    Progress(world);
    return;
  }
  // Before the give-up check, so progress seen in this frame restarts the clock in time.
  WatchProgress(world);
  if (_finger.GivesUp(world, _player, PhaseText(), _phaseStart, _phaseTimeout)) {
    _gaveUp = true;
    _done = true;
    return;
  }
  ++_phaseFrames;
  Play(world);
}

void PlayerFrame::NewPhase(engine::World& world) {
  if (_clockOnPhases) _phaseStart = world.Time().unscaledTime;
  _phaseFrames = 0;
  _view.ForgetSettling();
  ResetWaypoints(world);
}

void PlayerFrame::Progress(engine::World& world) { _phaseStart = world.Time().unscaledTime; }

double PlayerFrame::PhaseSeconds(engine::World& world) const { return world.Time().unscaledTime - _phaseStart; }

void PlayerFrame::Finish(engine::World& world) {
  _finger.Lift(world);
  _done = true;
}

void PlayerFrame::GiveUp(engine::World& world, std::string_view why) {
  engine::Debug::LogWarningFormat("{}: {}, giving up", _player, why);
  _gaveUp = true;
  Finish(world);
}

bool PlayerFrame::PressAndSteer(engine::World& world, std::string_view tool, engine::Vector2 goal,
                                const Steering& steering, float responseSeconds) {
  const auto at = _view.See(world, tool);
  if (!at) return false;
  const double now = world.Time().unscaledTime;
  if (!_finger.Down()) {
    _finger.Press(world, PressSpot(world));
    _toolAtPress = *at;
    _pressedAt = now;
    _responding = false;
    return false;
  }
  if (!_responding) {
    // The tool counts as following once it is more than 2 units from where it was at the press;
    // while it responds, the timeout below no longer applies.
    if (glm::length(*at - _toolAtPress) > 2.0f) {
      _responding = true;
    } else if (now - _pressedAt > responseSeconds) {
      _finger.Lift(world);  // not in play yet: pressed again next frame
      return false;
    }
  }
  return _finger.Steer(world, *at, goal, steering);
}

bool PlayerFrame::TapWhilePrompted(engine::World& world, bool prompted, std::optional<engine::Vector2> at,
                                   int framesBetween) {
  if (!prompted) return _sawPrompt;
  _sawPrompt = true;
  if (_finger.Down()) {
    _finger.Lift(world);
    _framesUp = 0;
    return false;
  }
  // With framesBetween 3 the press comes on the third frame up; if there is no spot yet, the count
  // goes on and the press follows once one appears.
  if (++_framesUp >= framesBetween && at) _finger.Press(world, *at);
  return false;
}

engine::Vector2 PlayerFrame::SweepPoint(int waypoint, int rows) {
  // At least two rows, or the division by rows - 1 below would be by zero.
  rows = std::max(rows, 2);
  const int leg = waypoint % (2 * rows);
  const int row = leg / 2;
  const bool rightward = row % 2 == 0;
  const bool rowStart = leg % 2 == 0;
  // With 3 rows, waypoints 0 to 5 give (-1, 1), (1, 1), (1, 0), (-1, 0), (-1, -1), (1, -1);
  // waypoint 6 starts over.
  return {rowStart == rightward ? -1.0f : 1.0f, 1.0f - 2.0f * static_cast<float>(row) / static_cast<float>(rows - 1)};
}

void PlayerFrame::AdvanceWaypoint(engine::World& world, bool reached, float seconds) {
  const double now = world.Time().unscaledTime;
  if (!reached && now - _waypointSince <= seconds) return;
  ++_waypoint;
  _waypointSince = now;
}

void PlayerFrame::ResetWaypoints(engine::World& world) {
  _waypoint = 0;
  _waypointSince = world.Time().unscaledTime;
}

}  // namespace clinic::autoplay
