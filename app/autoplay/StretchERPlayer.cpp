/*
 * Steers a stretcher that runs along z by choosing an x position for it and dragging the finger
 * until the two match on screen. Play first checks whether the run is over, then either touches
 * until the stretcher moves or asks LaneFor for a lane each frame. Lanes are worked out in world
 * units and turned into screen points only for steering. Restart records the starting z against
 * which Play detects that the run has begun.
 */
#include "app/autoplay/StretchERPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "minigames/stretch_er/StretchERSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/ScreenState.h"

namespace clinic::autoplay {

namespace Names = MiniGames::StretchER_Minigame::StretchERNames;

namespace {

// Listed in the order of the StretchERPhase enumerators; keep the two in step.
constexpr std::string_view PhaseNames[] = {"Start", "Run", "Done"};

// A stretch of x where the stretcher's centre may not be, already widened by its half width and
// the margin.
struct Span {
  float from;
  float to;
};

}  // namespace

StretchERPlayer::StretchERPlayer(Options options)
    : PhasedPlayer("StretchERPlayer", Names::Root, Names::Camera, Phase::Start, options.phaseTimeout, PhaseNames),
      _options(options) {}

bool StretchERPlayer::RunOver() const {
  return _view.ShowsState(Names::Doctor, "Win") || _view.ShowsState(Names::Doctor, "Lose");
}

std::optional<float> StretchERPlayer::LaneFor(float x, float z, float halfWidth) const {
  const engine::GameObject* left = _view.Shown(Names::WallLeft);
  const engine::GameObject* right = _view.Shown(Names::WallRight);
  if (!left || !right) return std::nullopt;
  const float room = halfWidth + _options.margin;
  // The limits are for the stretcher's centre: a left wall at -5 with width 1 and a room of 1
  // gives -3.5.
  const float lo = left->transform().position().x + left->transform().lossyScale().x / 2.0f + room;
  const float hi = right->transform().position().x - right->transform().lossyScale().x / 2.0f - room;

  // The next row: the nearest obstacle ahead and those just behind it.
  std::vector<Span> blocked;
  float nearest = std::numeric_limits<float>::max();
  const auto obstacles = _view.ShownStartingWith(Names::ObstaclePrefix);
  for (const engine::GameObject* o : obstacles) {
    const float oz = o->transform().position().z;
    if (oz > z - 0.5f && oz < z + _options.lookAhead) nearest = std::min(nearest, oz);
  }
  // With nothing ahead, nearest is still the largest float, so every obstacle is skipped here and
  // the lane is simply x kept between the walls.
  for (const engine::GameObject* o : obstacles) {
    const engine::Vector3 at = o->transform().position();
    if (at.z < nearest - 0.01f || at.z > nearest + _options.rowDepth) continue;
    const float half = o->transform().lossyScale().x / 2.0f + room;
    blocked.push_back({at.x - half, at.x + half});
  }
  // Of the free places between the walls, the one nearest to where the stretcher is.
  std::vector<float> candidates{std::clamp(x, lo, hi)};
  // The closest free place is either x itself or the edge of a blocked span, so no other places
  // need trying. With x 0.2 and a span from -2 to 2, x is blocked and 2 wins over -2, being 1.8
  // away instead of 2.2.
  for (const Span& b : blocked) {
    candidates.push_back(b.from);
    candidates.push_back(b.to);
  }
  std::optional<float> best;
  for (const float c : candidates) {
    // The small tolerance keeps rounding from rejecting a place exactly on a wall limit or a
    // span's edge.
    if (c < lo - 1e-4f || c > hi + 1e-4f) continue;
    if (std::any_of(blocked.begin(), blocked.end(),
                    [c](const Span& b) { return c > b.from + 1e-4f && c < b.to - 1e-4f; }))
      continue;
    if (!best || std::abs(c - x) < std::abs(*best - x)) best = c;
  }
  return best;
}

void StretchERPlayer::Play(engine::World& world) {
  if (_phase == Phase::Done) return;
  if (RunOver()) {
    Enter(world, Phase::Done);
    return;
  }
  const engine::GameObject* body = _view.Shown(Names::StretcherBody);
  if (!body) return;
  const engine::Vector3 at = body->transform().position();

  switch (_phase) {
    case Phase::Start:
      if (at.z > _startZ + 0.05f) {
        Enter(world, Phase::Run);
        return;
      }
      if (!_finger.Down()) {
        _finger.Press(world, ThumbSpot(world));
      } else if (PhaseSeconds(world) > _options.startWait) {
        _finger.Lift(world);  // and down again next frame
        NewPhase(world);
      }
      return;

    case Phase::Run: {
      Progress(world);  // the stretcher runs on by itself
      if (!_options.steer) return;
      const auto& screen = world.Get<engine::ScreenState>();
      const float width = static_cast<float>(screen.width());
      if (!_finger.Down()) {
        _finger.Press(world, ThumbSpot(world));
        return;
      }
      const std::optional<float> lane = LaneFor(at.x, at.z, body->transform().lossyScale().x / 2.0f);
      // Both points share the stretcher's y and z, so the steering error comes only from the
      // sideways distance. Without a free lane the finger stays where it is.
      const auto tool = _view.See(world, at);
      const auto goal = lane ? _view.See(world, engine::Vector3{*lane, at.y, at.z}) : std::nullopt;
      if (tool && goal) _finger.Steer(world, *tool, *goal, _options.steering);
      const float fingerX = _finger.At().x;
      if (fingerX < width * _options.edgeShare || fingerX > width * (1.0f - _options.edgeShare)) _finger.Lift(world);
      return;
    }

    case Phase::Done:
      return;
  }
}

void StretchERPlayer::Restart(engine::World& world) {
  const engine::GameObject* body = _view.Object(Names::StretcherBody);
  _startZ = body ? body->transform().position().z : 0.0f;
  Enter(world, Phase::Start);
}

}  // namespace clinic::autoplay
