#include "app/autoplay/HandCleaningPlayer.h"

#include <string>

#include "minigames/hand_cleaning/HandCleaningSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HandCleaning::HandCleaningNames;

HandCleaningPlayer::HandCleaningPlayer(Options options)
    : StageGamePlayer(Names::Root, Names::Camera, options.phaseTimeout), _options(options) {}

std::string_view HandCleaningPlayer::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::WaitSoap:
      return "WaitSoap";
    case Phase::Soap:
      return "Soap";
    case Phase::WaitWater:
      return "WaitWater";
    case Phase::Rinse:
      return "Rinse";
    case Phase::WaitBar:
      return "WaitBar";
    case Phase::TapDown:
      return "TapDown";
    case Phase::TapUp:
      return "TapUp";
    case Phase::Done:
      return "Done";
  }
  return "?";
}

void HandCleaningPlayer::Restart() {
  _phase = Phase::WaitSoap;
  _taps = 0;
}

void HandCleaningPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _frames = 0;
  ResetWaypoints(world);
  ForgetPress();
  NextPhase(world);
}

void HandCleaningPlayer::Soap(engine::World& world) {
  if (ShowsState(world, Names::Dispenser, "Next") || !Seen(world, Names::Soap)) {
    _finger.Lift(world);
    Enter(world, Phase::WaitWater);
    return;
  }
  // First every dirt spot still showing, then rows over both hands.
  const int spots = static_cast<int>(std::size(MiniGames::HandCleaning::HandCleaningSettings{}.dirtSpots));
  std::optional<engine::Vector2> goal;
  if (Waypoint() < spots) {
    const std::string spot = std::string(Names::DirtPrefix) + std::to_string(Waypoint());
    if (!ShowsState(world, spot, "Idle")) {
      AdvanceWaypoint(world, true, 0);
      return;
    }
    goal = Seen(world, spot);
  } else {
    if (_options.liftAfterSpots) {
      _finger.Lift(world);
      return;
    }
    goal = SurfacePoint(world, Names::HandsDirt, Rows[static_cast<std::size_t>(Waypoint() - spots) % Rows.size()]);
  }
  if (!goal) {
    AdvanceWaypoint(world, true, 0);
    return;
  }
  const bool reached = PressAndSteer(world, Names::Soap, *goal, _options.steering, _options.responseSeconds);
  if (Responding()) AdvanceWaypoint(world, reached, _options.waypointSeconds);
}

void HandCleaningPlayer::Rinse(engine::World& world) {
  if (ShowsState(world, Names::Hands, "Exit")) {
    _finger.Lift(world);
    Enter(world, Phase::WaitBar);
    return;
  }
  const auto stream = Seen(world, Names::Water);
  if (!stream) return;
  // Rows over the left hand, then the right one, each brought under the stream.
  const std::size_t step = static_cast<std::size_t>(Waypoint()) % (2 * Rows.size());
  const std::string_view hand = step < Rows.size() ? Names::LeftFoam : Names::RightFoam;
  const auto point = SurfacePoint(world, hand, Rows[step % Rows.size()]);
  if (!point) {
    AdvanceWaypoint(world, true, 0);
    return;
  }
  if (!_finger.IsDown()) _finger.Press(world, ThumbSpot(world));
  // Moving the hands moves the point: steer it onto the stream.
  AdvanceWaypoint(world, _finger.Steer(world, *point, *stream, _options.steering), _options.waypointSeconds);
}

void HandCleaningPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitSoap:
      if (PhaseSeconds(world) >= _options.lookSeconds && Seen(world, Names::Soap)) Enter(world, Phase::Soap);
      return;
    case Phase::Soap:
      Soap(world);
      return;
    case Phase::WaitWater:
      if (PhaseSeconds(world) >= _options.lookSeconds && Seen(world, Names::Water)) Enter(world, Phase::Rinse);
      return;
    case Phase::Rinse:
      Rinse(world);
      return;
    case Phase::WaitBar:
      if (PhaseSeconds(world) >= _options.lookSeconds && Seen(world, Names::TapBar)) Enter(world, Phase::TapDown);
      return;
    case Phase::TapDown:
      if (ShowsState(world, Names::TapBar, "Exit")) {
        Finish(world);
        _phase = Phase::Done;
        return;
      }
      if (!_finger.IsDown()) {
        _finger.Press(world, ThumbSpot(world));
        ++_taps;
      }
      if (++_frames >= _options.tapFrames) {
        _finger.Lift(world);
        Enter(world, Phase::TapUp);
      }
      return;
    case Phase::TapUp:
      if (++_frames >= _options.tapFrames) Enter(world, Phase::TapDown);
      return;
    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
