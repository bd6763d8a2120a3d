/*
 * Works through a Reflex level in two acting phases: one long hold that steers the penlight over
 * the circles, then short taps timed by the gauge's arrow. Light picks its goal through NextCircle
 * and hands over to Hit when no circle is left, lifting the finger first because a tap starts with
 * a fresh press. Hit asks ArrowAim where the arrow points and runs each tap over several calls,
 * counted in _tapFrames. Play keeps the tally of lit circles, which also serves as the sign of
 * progress while lighting.
 */
#include "app/autoplay/ReflexPlayer.h"

#include <algorithm>
#include <cmath>

#include "minigames/reflex/ReflexSettings.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::Reflex::ReflexNames;

namespace {
constexpr std::string_view PhaseNames[] = {"WaitCircles", "Light", "Hit", "Done"};
// Sine of the angle kept clear of each end of the zone (about 2 degrees).
constexpr float ZoneMargin = 0.035f;
const char* const Sides[] = {"Left", "Right"};

std::string Named(std::string_view side, std::string_view part) { return std::string(side) + std::string(part); }

// The z part of the cross product. For unit vectors it is the sine of the angle from a to b, with
// the sign giving the direction of turn: (1,0) and (0,1) give 1, swapped they give -1.
float Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

ReflexPlayer::ReflexPlayer(Options options)
    : PhasedPlayer("ReflexPlayer", Names::Root, Names::Camera, Phase::WaitCircles, options.phaseTimeout, PhaseNames),
      _options(options) {}

void ReflexPlayer::Restart(engine::World& world) {
  Enter(world, Phase::WaitCircles);
  _circlesLit = 0;
  _taps = 0;
  _tapFrames = 0;
}

// Circles are numbered from 0 without gaps, and the first number not on screen ends the search and
// so bounds the loop. A circle still visible but playing "Exit" is passed over.
std::optional<std::string> ReflexPlayer::NextCircle(engine::World& world) const {
  for (int i = 0;; ++i) {
    const std::string name = std::string(Names::CirclePrefix) + std::to_string(i);
    if (!_view.See(world, name)) return std::nullopt;
    if (!_view.ShowsState(name, "Exit")) return name;
  }
}

void ReflexPlayer::Light(engine::World& world) {
  const auto circle = NextCircle(world);
  if (!circle) {
    _finger.Lift(world);
    Enter(world, Phase::Hit);
    return;
  }
  // The press takes a call of its own; steering starts with the next one.
  if (!_finger.Down()) {
    _finger.Press(world, ThumbSpot(world));
    return;
  }
  const auto light = _view.See(world, Names::Penlight);
  const auto goal = _view.See(world, *circle);
  if (light && goal) _finger.Steer(world, *light, *goal, _options.steering);
}

ReflexPlayer::Aim ReflexPlayer::ArrowAim(engine::World& world) const {
  for (const char* side : Sides) {
    const auto pivot = _view.See(world, Named(side, Names::ArrowPivot));
    const auto tip = _view.See(world, Named(side, Names::ArrowTip));
    const auto low = _view.See(world, Named(side, Names::ZoneLow));
    const auto high = _view.See(world, Named(side, Names::ZoneHigh));
    // A gauge counts only with all four of its marks on screen; otherwise the other side is tried.
    if (!pivot || !tip || !low || !high) continue;
    const engine::Vector2 v = glm::normalize(*tip - *pivot);
    const engine::Vector2 a = glm::normalize(*low - *pivot);
    const engine::Vector2 b = glm::normalize(*high - *pivot);
    // The zone is the narrow wedge from its low mark to its high mark; the arrow is inside when it
    // lies on the inner side of both marks.
    const float turn = Cross(a, b) > 0 ? 1.0f : -1.0f;
    // The factor turn makes both sines positive inside the zone, whichever way round its marks
    // lie. With marks at 0 and 60 degrees, an arrow at 30 gives 0.5 and 0.5, Inside; at 1 degree
    // fromLow is about 0.017, Between; at -10 it is about -0.17, Outside.
    const float fromLow = turn * Cross(a, v);
    const float toHigh = turn * Cross(v, b);
    const bool ahead = glm::dot(v, a + b) > 0;
    if (ahead && fromLow > ZoneMargin && toHigh > ZoneMargin) return Aim::Inside;
    if (!ahead || fromLow < -ZoneMargin || toHigh < -ZoneMargin) return Aim::Outside;
    return Aim::Between;
  }
  return Aim::Unseen;
}

void ReflexPlayer::Hit(engine::World& world) {
  if (_view.ShowsState(Names::Camera, "Exit")) {
    Enter(world, Phase::Done);
    return;
  }
  if (_tapFrames > 0) {  // a tap under way
    // With tapFrames 3, the press sets the count to 1, the third call after it reaches 4 and
    // lifts, and the third after that reaches 7 and clears it, so the next call may aim again.
    if (++_tapFrames == _options.tapFrames + 1) _finger.Lift(world);
    if (_tapFrames > 2 * _options.tapFrames) _tapFrames = 0;
    return;
  }
  const Aim aim = ArrowAim(world);
  // Between matches neither setting, so no tap is made close to a mark.
  if (aim == (_options.missHits ? Aim::Outside : Aim::Inside)) {
    _finger.Press(world, ThumbSpot(world));
    _tapFrames = 1;
    ++_taps;
    Progress(world);
  }
}

void ReflexPlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::WaitCircles: {
      // The circles have come in (or, seen late, already been lit).
      const std::string first = std::string(Names::CirclePrefix) + "0";
      if (_view.ShowsState(first, "Enter") || _view.ShowsState(first, "Exit")) Enter(world, Phase::Light);
      return;
    }
    case Phase::Light: {
      const int before = _circlesLit;
      Light(world);
      int lit = 0;
      for (int i = 0; _view.ShowsState(std::string(Names::CirclePrefix) + std::to_string(i), "Exit"); ++i) ++lit;
      // The tally never falls within a level: if 2 were lit and a later scan finds 0 still showing
      // "Exit", it stays 2 and no progress is reported.
      _circlesLit = std::max(before, lit);
      if (_circlesLit > before) Progress(world);
      return;
    }
    case Phase::Hit:
      Hit(world);
      return;
    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
