/*
 * Works through the level as a small state machine, one step per Play call. Lift and Swipe
 * alternate until the chest piece is seen, WaitStethoscope holds back until it has settled, and
 * Listen then steers it each frame until the piece or the points are gone. Listen and
 * WatchProgress share _onPointSince, the time the piece came onto its point, with -1 meaning it is
 * not there.
 */
#include "app/autoplay/StethoscopeMasterPlayer.h"

#include "minigames/stethoscope_master/StethoscopeMasterSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterNames;

StethoscopeMasterPlayer::StethoscopeMasterPlayer(Options options)
    : PhasedPlayer("StethoscopeMasterPlayer", Names::Root, Names::Camera, Phase::Lift, options.phaseTimeout),
      _options(options) {}

// Only a rise in the number of points counts as progress. Going from 1 to 2 does and clears the
// hold time, so the new point gets its full wait; a fall to 1 is just stored, so that a later 2
// counts again.
void StethoscopeMasterPlayer::WatchProgress(engine::World& world) {
  const std::size_t shown = _view.ShownStartingWith(Names::BeatingPoint).size();
  if (shown > _pointsShown) {
    Progress(world);
    _onPointSince = -1;
  }
  _pointsShown = shown;
}

void StethoscopeMasterPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::Lift:
      if (_view.See(world, Names::ChestPiece)) {
        Enter(world, Phase::WaitStethoscope);
        return;
      }
      _finger.Press(world, _view.ReachableNear(world, PlayerFinger::ClearSpot(world)));
      Enter(world, Phase::Swipe);
      return;
    case Phase::Swipe:
      // With the defaults a swipe is about 25 moves of 24 pixels, some 600 pixels upwards.
      if (PhaseFrames() <= _options.swipeFrames) {
        _finger.MoveBy(world, _options.swipeStep);
        return;
      }
      _finger.Lift(world);
      Enter(world, Phase::Lift);
      return;
    case Phase::WaitStethoscope:
      if (!_view.Settled(world, Names::ChestPiece)) return;
      _finger.Press(world, _view.ReachableNear(world, PlayerFinger::ClearSpot(world)));
      Enter(world, Phase::Listen);
      return;
    case Phase::Listen:
      Listen(world);
      return;
    case Phase::Done:
      return;
  }
}

void StethoscopeMasterPlayer::Listen(engine::World& world) {
  const auto piece = _view.See(world, Names::ChestPiece);
  const auto points = _view.ShownStartingWith(Names::BeatingPoint);
  if (!piece || points.empty()) {
    // The stethoscope has gone: every point was heard.
    _finger.Lift(world);
    Enter(world, Phase::Done);
    return;
  }
  if (!_finger.Down()) {
    _finger.Press(world, _view.ReachableNear(world, PlayerFinger::ClearSpot(world)));
    return;
  }
  // The point to listen at is the one that showed last.
  const auto goal = _view.See(world, points.back());
  if (!goal) return;
  if (!_finger.Steer(world, *piece, *goal)) {
    _onPointSince = -1;
    return;
  }
  const double now = world.Time().unscaledTime;
  // The hold must be unbroken, as slipping off the point resets it above. Reached at 12.0 with
  // retouchSeconds 3, it ends just after 15.0, and the next call presses again.
  if (_onPointSince < 0) _onPointSince = now;
  if (now - _onPointSince > _options.retouchSeconds) {
    // Nothing came of holding it there: lift the chest piece and put it on again.
    _finger.Lift(world);
    _onPointSince = -1;
  }
}

void StethoscopeMasterPlayer::Restart(engine::World& world) {
  _pointsShown = 0;
  _onPointSince = -1;
  Enter(world, Phase::Lift);
}

}  // namespace clinic::autoplay
