#include "app/autoplay/HandCleaningPlayer.h"

#include <array>
#include <string>

#include "minigames/hand_cleaning/HandCleaningSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintSurface.h"

namespace clinic::autoplay {

namespace Names = MiniGames::HandCleaning::HandCleaningNames;

namespace {
// Rows across a texture, as shares of its size from its centre.
constexpr std::array<engine::Vector2, 8> Rows{{{-0.35f, 0.35f},
                                               {0.35f, 0.35f},
                                               {0.35f, 0.1f},
                                               {-0.35f, 0.1f},
                                               {-0.35f, -0.15f},
                                               {0.35f, -0.15f},
                                               {0.35f, -0.38f},
                                               {-0.35f, -0.38f}}};
}  // namespace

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
  _waypoint = 0;
  _taps = 0;
}

void HandCleaningPlayer::Enter(engine::World& world, Phase phase) {
  _phase = phase;
  _waypoint = 0;
  _frames = 0;
  _waypointSince = world.Time().unscaledTime;
  ForgetPress();
  NextPhase(world);
}

std::optional<engine::Vector2> HandCleaningPlayer::SurfacePoint(engine::World& world, std::string_view surface, float u,
                                                                float v) const {
  const engine::GameObject* object = world.Find(surface);
  const auto* texture = object ? object->GetComponent<engine::paint::PaintSurface>() : nullptr;
  if (!texture) return std::nullopt;
  return OnScreen(world, Camera(), object->transform().TransformPoint({u * texture->size.x, v * texture->size.y, 0}));
}

bool HandCleaningPlayer::NextWaypoint(engine::World& world, bool reached) {
  const double now = world.Time().unscaledTime;
  // A spot the tool cannot reach is left for the next one.
  if (!reached && now - _waypointSince <= _options.waypointSeconds) return false;
  ++_waypoint;
  _waypointSince = now;
  return true;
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
  if (_waypoint < spots) {
    const std::string spot = std::string(Names::DirtPrefix) + std::to_string(_waypoint);
    if (!ShowsState(world, spot, "Idle")) {
      NextWaypoint(world, true);
      return;
    }
    goal = Seen(world, spot);
  } else {
    if (_options.liftAfterSpots) {
      _finger.Lift(world);
      return;
    }
    const engine::Vector2 share = Rows[static_cast<std::size_t>(_waypoint - spots) % Rows.size()];
    goal = SurfacePoint(world, Names::HandsDirt, share.x, share.y);
  }
  if (!goal) {
    NextWaypoint(world, true);
    return;
  }
  const bool reached = PressAndSteer(world, Names::Soap, *goal, _options.steering, _options.responseSeconds);
  if (Responding()) NextWaypoint(world, reached);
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
  const std::size_t step = static_cast<std::size_t>(_waypoint) % (2 * Rows.size());
  const std::string_view hand = step < Rows.size() ? Names::LeftFoam : Names::RightFoam;
  const engine::Vector2 share = Rows[step % Rows.size()];
  const auto point = SurfacePoint(world, hand, share.x, share.y);
  if (!point) {
    NextWaypoint(world, true);
    return;
  }
  if (!_finger.IsDown()) _finger.Press(world, ThumbSpot(world));
  // Moving the hands moves the point: steer it onto the stream.
  NextWaypoint(world, _finger.Steer(world, *point, *stream, _options.steering));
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
