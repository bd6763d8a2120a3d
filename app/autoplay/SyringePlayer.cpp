/*
 * Runs the syringe level as a state machine: each Play call handles one frame of the current phase
 * and reads the screen before it touches. Flick compares angles around the arrow's pivot and
 * starts a tap, Break repeats taps, and Draw keeps one press down. Flick and Break share TapStep
 * and its frame counter, so phase changes go through the local Enter, which clears that counter.
 */
#include "app/autoplay/SyringePlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "minigames/syringe/SyringeSettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace clinic::autoplay {

namespace Names = MiniGames::Syringe::SyringeNames;

namespace {
constexpr std::string_view PhaseNames[] = {"Flick", "Break", "WaitDraw", "Draw", "Done"};
// Frames the gauge must keep its size before its arrow is trusted.
constexpr int SteadyFrames = 6;
// Degrees kept clear of each end of the zone.
constexpr float ZoneMargin = 2.0f;
}  // namespace

SyringePlayer::SyringePlayer(Options options)
    : PhasedPlayer("SyringePlayer", Names::Root, Names::Camera, Phase::Flick, options.phaseTimeout, PhaseNames),
      _options(options) {}

void SyringePlayer::Restart(engine::World& world) {
  Enter(world, Phase::Flick);
  _frames = 0;
  _flicks = 0;
  _taps = 0;
  _gaugeSize = 0;
  _steadyFrames = 0;
  _heldFor = 0;
  _liftedOnce = false;
}

// Hides the base Enter so that a tap cut short by a phase change cannot leave its count behind;
// TapStep only presses when the count is 0.
void SyringePlayer::Enter(engine::World& world, Phase phase) {
  _frames = 0;
  PhasedPlayer::Enter(world, phase);
}

std::optional<float> SyringePlayer::AngleOnScreen(engine::World& world, std::string_view point) const {
  const auto pivot = _view.See(world, Names::ArrowPivot);
  const auto at = _view.See(world, point);
  if (!pivot || !at) return std::nullopt;
  const engine::Vector2 d = *at - *pivot;
  // Points less than a pixel apart give no usable direction, so there is no angle.
  if (std::abs(d.x) + std::abs(d.y) < 1.0f) return std::nullopt;
  // Screen y grows upwards; counter-clockwise from up is a positive local z angle.
  return std::atan2(-d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
}

// Call once per frame. With tapFrames 3, call 1 presses, call 3 lifts, call 6 resets the count,
// and call 7 presses again.
bool SyringePlayer::TapStep(engine::World& world) {
  const bool began = !_finger.Down() && _frames == 0;
  if (began) _finger.Press(world, ThumbSpot(world));
  if (++_frames == _options.tapFrames) _finger.Lift(world);
  if (_frames >= 2 * _options.tapFrames) _frames = 0;
  return began;
}

void SyringePlayer::Flick(engine::World& world) {
  if (_view.See(world, Names::TapPrompt)) {
    _finger.Lift(world);
    Enter(world, Phase::Break);
    return;
  }
  // A started tap must run to its end before the gauge is read again, or the finger would stay
  // down.
  if (_frames > 0) {  // a tap under way
    TapStep(world);
    return;
  }
  const auto pivot = _view.See(world, Names::ArrowPivot);
  const auto mark = _view.See(world, Names::ZoneLow);
  const auto tip = AngleOnScreen(world, Names::ArrowTip);
  const auto low = AngleOnScreen(world, Names::ZoneLow);
  const auto high = AngleOnScreen(world, Names::ZoneHigh);
  if (!pivot || !mark || !tip || !low || !high) {
    _steadyFrames = 0;
    return;
  }
  // The gauge grows in after each flick: its arrow counts once it has its size.
  const engine::Vector2 d = *mark - *pivot;
  const float size = std::sqrt(d.x * d.x + d.y * d.y);
  _steadyFrames = std::abs(size - _gaugeSize) < 0.5f ? _steadyFrames + 1 : 0;
  _gaugeSize = size;
  if (_steadyFrames < SteadyFrames) return;
  // The marks may come in either order. With marks at 20 and -10 degrees, inside means -8 to 18,
  // and well outside means below -12 or above 22; the strips between trigger neither kind of tap.
  const float from = std::min(*low, *high);
  const float to = std::max(*low, *high);
  const bool inside = from + ZoneMargin < *tip && *tip < to - ZoneMargin;
  const bool wellOutside = *tip < from - ZoneMargin || *tip > to + ZoneMargin;
  if (_options.missFlicks ? wellOutside : inside) {
    ++_flicks;
    TapStep(world);
  }
}

void SyringePlayer::Play(engine::World& world) {
  switch (_phase) {
    case Phase::Flick:
      Flick(world);
      return;
    case Phase::Break:
      if (_view.ShowsState(Names::TapPrompt, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::WaitDraw);
        return;
      }
      if (TapStep(world)) ++_taps;
      return;
    case Phase::WaitDraw:
      if (_view.ShowsState(Names::Capsule, "Suck")) {
        _heldFor = 0;
        Enter(world, Phase::Draw);
      }
      return;
    case Phase::Draw:
      if (_view.ShowsState(Names::Capsule, "Exit")) {
        _finger.Lift(world);
        Enter(world, Phase::Done);
        return;
      }
      if (!_finger.Down()) {
        _finger.Press(world, ThumbSpot(world));
        return;
      }
      // Counts only frames that began with the finger down. After the one deliberate lift the next
      // frame presses again, and _liftedOnce prevents another.
      _heldFor += world.Time().deltaTime;
      if (_options.liftDrawAfter > 0 && !_liftedOnce && _heldFor >= _options.liftDrawAfter) {
        _liftedOnce = true;
        _finger.Lift(world);
      }
      return;
    case Phase::Done:
      return;
  }
}

}  // namespace clinic::autoplay
