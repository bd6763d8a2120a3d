#pragma once
// A handle on one tween, as the Tween entry points return it: chainable setters
// and a few queries. It holds the tween's slot and unique id only, so the handle
// of a finished tween (or of a world that is gone) matches nothing, and its
// setters do nothing. Copy it freely.
#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"

namespace engine {

class GameObject;
namespace detail {
struct TweenRecord;
}

// Unique over the life of the process; 0 is never an id.
using TweenId = std::uint64_t;

class TweenDescr {
 public:
  TweenDescr() = default;

  // The id it was created with, also after the tween has ended; 0 for an empty handle.
  TweenId Id() const { return _id; }
  bool IsNull() const { return _id == 0; }
  // The tween is still running (or paused, or waiting out its delay).
  bool IsAlive() const;
  explicit operator bool() const { return IsAlive(); }
  // Null for a tween without owner, or one that has ended.
  GameObject* Owner() const;
  float Time() const;      // duration of one pass; 0 once ended
  float Passed() const;    // time into the current pass
  float Fraction() const;  // Passed / Time, 0..1
  float Delay() const;     // delay still to wait
  bool IsPaused() const;

  TweenDescr SetDelay(float seconds) const;
  TweenDescr SetEase(EaseType ease) const;
  TweenDescr SetEase(const AnimationCurve& curve) const;

  // Loops. A pass is one run from start to end (or back, in ping-pong). The
  // default is a single pass; a negative count loops without end.
  TweenDescr SetLoopOnce() const;
  // Number of passes, keeping the loop kind (restart when it was a single pass). 0 means 1.
  TweenDescr SetLoopCount(int passes) const;
  // Restart from the start value after each pass.
  TweenDescr SetLoopClamp(int passes = -1) const;
  // There and back counts as one round trip.
  TweenDescr SetLoopPingPong(int roundTrips = -1) const;

  // Run on unscaled time: unaffected by the time scale, also while it is 0.
  TweenDescr SetIgnoreTimeScale(bool ignore = true) const;

  // Once, when the delay is over and the tween begins to move.
  TweenDescr SetOnStart(std::function<void()> action) const;
  // Every update, after the value is applied. The float form gets the value of
  // a one-number tween, and the eased fraction for the others; the vector and
  // colour forms get the current value (position, Euler angles, scale, colour).
  TweenDescr SetOnUpdate(std::function<void(float)> action) const;
  TweenDescr SetOnUpdate(std::function<void(Vector2)> action) const;
  TweenDescr SetOnUpdate(std::function<void(Vector3)> action) const;
  TweenDescr SetOnUpdate(std::function<void(Color)> action) const;
  // A lambda picks the form by its own parameter type (GLM converts vectors
  // implicitly, so plain overloading would be ambiguous).
  template <typename F>
  requires requires(F f) { std::function{f}; }
  TweenDescr SetOnUpdate(F&& action) const { return SetOnUpdate(std::function{std::forward<F>(action)}); }
  // Replaces every completion action (null clears them).
  TweenDescr SetOnComplete(std::function<void()> action) const;
  // Appends one; completion actions run in the order added. Null adds nothing.
  TweenDescr AddOnComplete(std::function<void()> action) const;
  // Also run the completion actions at the end of every pass of a loop.
  TweenDescr SetOnCompleteOnRepeat(bool onRepeat = true) const;
  // At the end of every pass that another pass follows.
  TweenDescr SetOnLoop(std::function<void()> action) const;

  // Start and end values. A one-number tween reads x; a 2D one x and y; a
  // vector one x, y, z (Euler angles for rotations); a colour one all four.
  // The start value given here replaces the one read when the tween begins.
  TweenDescr SetFrom(float value) const;
  TweenDescr SetFrom(Vector2 value) const;
  TweenDescr SetFrom(Vector3 value) const;
  TweenDescr SetFrom(Color value) const;
  TweenDescr SetTo(float value) const;
  TweenDescr SetTo(Vector2 value) const;
  TweenDescr SetTo(Vector3 value) const;
  TweenDescr SetTo(Color value) const;

  // New duration of a pass; the time already passed is rescaled so the
  // fraction done stays the same.
  TweenDescr SetTime(float seconds) const;

  TweenDescr Pause() const;
  TweenDescr Resume() const;
  void Cancel(bool callOnComplete = false) const;

  bool operator==(const TweenDescr&) const = default;

 private:
  friend class TweenSystem;
  TweenDescr(std::uint32_t slot, TweenId id) : _slot(slot), _id(id) {}
  detail::TweenRecord* Record() const;

  std::uint32_t _slot = 0;
  TweenId _id = 0;
};

}  // namespace engine
