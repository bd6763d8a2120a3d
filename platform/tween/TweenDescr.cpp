/*
 * Reads and changes a running tween through a handle that stores only a slot and an id. Each call
 * looks the record up afresh through Record, acts on it if it is found, and lets the pointer go.
 * Setters return a copy of the handle, which is what makes chaining work even after the tween has
 * ended. Changes go straight into the record, so they also apply to a tween already under way.
 */
#include "platform/tween/TweenDescr.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

using detail::LoopKind;
using detail::TweenRecord;

namespace {
// Brings a pass count to the form the record uses: -5 becomes -1 (endless), 0 becomes 1, and 3
// stays 3.
int Passes(int count) { return count < 0 ? -1 : std::max(count, 1); }
}  // namespace

// Slot and id are both passed to the lookup, so the slot number alone does not identify a tween.
// The result is null without a current system, and callers must test it.
TweenRecord* TweenDescr::Record() const {
  TweenSystem* system = TweenSystem::CurrentOrNull();
  return system ? system->Find(_slot, _id) : nullptr;
}

bool TweenDescr::IsAlive() const { return Record() != nullptr; }

GameObject* TweenDescr::Owner() const {
  TweenRecord* r = Record();
  return r ? r->owner.Get() : nullptr;
}

float TweenDescr::Time() const {
  TweenRecord* r = Record();
  return r ? r->time : 0.0f;
}

float TweenDescr::Passed() const {
  TweenRecord* r = Record();
  return r ? static_cast<float>(r->passed) : 0.0f;
}

// This is the plain time fraction, before easing: 0.5 s into a 2 s pass gives 0.25. A zero or
// negative duration gives 0 instead of a division by zero.
float TweenDescr::Fraction() const {
  TweenRecord* r = Record();
  if (!r || r->time <= 0) return 0.0f;
  return std::clamp(static_cast<float>(r->passed / r->time), 0.0f, 1.0f);
}

float TweenDescr::Delay() const {
  TweenRecord* r = Record();
  // The stored delay can be negative, as SetDelay takes any number, but it is reported as 0.
  return r ? std::max(r->delay, 0.0f) : 0.0f;
}

bool TweenDescr::IsPaused() const {
  TweenRecord* r = Record();
  return r && r->paused;
}

// Replaces the delay still to wait; it does not add to it.
TweenDescr TweenDescr::SetDelay(float seconds) const {
  if (TweenRecord* r = Record()) r->delay = seconds;
  return *this;
}

TweenDescr TweenDescr::SetEase(EaseType ease) const {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

// The type and the curve are set together because the Curve type carries no shape of its own. The
// record gets its own copy, so the caller's curve may change or go away.
TweenDescr TweenDescr::SetEase(const AnimationCurve& curve) const {
  if (TweenRecord* r = Record()) {
    r->ease = EaseType::Curve;
    r->more->curve = curve;
  }
  return *this;
}

TweenDescr TweenDescr::SetLoopOnce() const {
  if (TweenRecord* r = Record()) {
    r->more->loop = LoopKind::Once;
    r->more->passesLeft = 1;
  }
  return *this;
}

// Counts one-way passes: 3 on a ping-pong tween means there, back and there again. A single-pass
// tween has no way to repeat, so any count other than 1 switches it to Restart.
TweenDescr TweenDescr::SetLoopCount(int passes) const {
  if (TweenRecord* r = Record()) {
    r->more->passesLeft = Passes(passes);
    if (r->more->loop == LoopKind::Once && r->more->passesLeft != 1) r->more->loop = LoopKind::Restart;
  }
  return *this;
}

TweenDescr TweenDescr::SetLoopClamp(int passes) const {
  if (TweenRecord* r = Record()) {
    r->more->loop = LoopKind::Restart;
    r->more->passesLeft = Passes(passes);
  }
  return *this;
}

TweenDescr TweenDescr::SetLoopPingPong(int roundTrips) const {
  if (TweenRecord* r = Record()) {
    r->more->loop = LoopKind::PingPong;
    // The record counts one-way passes, so round trips are doubled: 3 becomes 6, and 0 is raised
    // to one trip, giving 2.
    r->more->passesLeft = roundTrips < 0 ? -1 : 2 * std::max(roundTrips, 1);
  }
  return *this;
}

TweenDescr TweenDescr::SetIgnoreTimeScale(bool ignore) const {
  if (TweenRecord* r = Record()) r->ignoreTimeScale = ignore;
  return *this;
}

TweenDescr TweenDescr::SetOnStart(std::function<void()> action) const {
  if (TweenRecord* r = Record()) {
    r->more->onStart = std::move(action);
    // Goes up at every replacement, also by null. Two std::function objects cannot be compared, so
    // the counter is what shows a change.
    ++r->more->editsStart;
  }
  return *this;
}

namespace {
// Lets the four SetOnUpdate forms share one null test, with the callback's type passed on to the
// system. Current is called only after a record was found through that same system.
template <typename Fn>
void SetUpdate(TweenRecord* r, Fn action) {
  if (r) TweenSystem::Current().SetUpdate(*r, std::move(action));
}
}  // namespace

TweenDescr TweenDescr::SetOnUpdate(std::function<void(float)> action) const {
  SetUpdate(Record(), std::move(action));
  return *this;
}

TweenDescr TweenDescr::SetOnUpdate(std::function<void(Vector2)> action) const {
  SetUpdate(Record(), std::move(action));
  return *this;
}

TweenDescr TweenDescr::SetOnUpdate(std::function<void(Vector3)> action) const {
  SetUpdate(Record(), std::move(action));
  return *this;
}

TweenDescr TweenDescr::SetOnUpdate(std::function<void(Color)> action) const {
  SetUpdate(Record(), std::move(action));
  return *this;
}

TweenDescr TweenDescr::SetOnComplete(std::function<void()> action) const {
  if (TweenRecord* r = Record()) {
    // Clearing first means a null action leaves the list empty. On a delayed call this also drops
    // the action it was started with.
    r->more->onComplete.clear();
    if (action) r->more->onComplete.push_back(std::move(action));
    ++r->more->editsComplete;
  }
  return *this;
}

// Appends without touching editsComplete, which counts replacements only.
TweenDescr TweenDescr::AddOnComplete(std::function<void()> action) const {
  if (TweenRecord* r = Record(); r && action) r->more->onComplete.push_back(std::move(action));
  return *this;
}

TweenDescr TweenDescr::SetOnCompleteOnRepeat(bool onRepeat) const {
  if (TweenRecord* r = Record()) r->more->completeOnRepeat = onRepeat;
  return *this;
}

TweenDescr TweenDescr::SetOnLoop(std::function<void()> action) const {
  if (TweenRecord* r = Record()) {
    r->more->onLoop = std::move(action);
    ++r->more->editsLoop;
  }
  return *this;
}

// Writes x alone and leaves the other components as they were. Raising fromSet makes this value
// count as the start.
TweenDescr TweenDescr::SetFrom(float value) const {
  if (TweenRecord* r = Record()) {
    r->from.x = value;
    r->more->fromSet = true;
  }
  return *this;
}

TweenDescr TweenDescr::SetFrom(Vector2 value) const {
  if (TweenRecord* r = Record()) {
    r->from.x = value.x;
    r->from.y = value.y;
    r->more->fromSet = true;
  }
  return *this;
}

TweenDescr TweenDescr::SetFrom(Vector3 value) const {
  if (TweenRecord* r = Record()) {
    // Keeps w, which a three-component value does not carry.
    r->from = Vector4(value, r->from.w);
    r->more->fromSet = true;
  }
  return *this;
}

TweenDescr TweenDescr::SetFrom(Color value) const {
  if (TweenRecord* r = Record()) {
    r->from = value.ToVector4();
    r->more->fromSet = true;
  }
  return *this;
}

// Needs no flag like fromSet, since the end value is never read from the target.
TweenDescr TweenDescr::SetTo(float value) const {
  if (TweenRecord* r = Record()) r->to.x = value;
  return *this;
}

TweenDescr TweenDescr::SetTo(Vector2 value) const {
  if (TweenRecord* r = Record()) {
    r->to.x = value.x;
    r->to.y = value.y;
  }
  return *this;
}

TweenDescr TweenDescr::SetTo(Vector3 value) const {
  if (TweenRecord* r = Record()) r->to = Vector4(value, r->to.w);
  return *this;
}

TweenDescr TweenDescr::SetTo(Color value) const {
  if (TweenRecord* r = Record()) r->to = value.ToVector4();
  return *this;
}

TweenDescr TweenDescr::SetTime(float seconds) const {
  if (TweenRecord* r = Record()) {
    // Must run before time is overwritten, as it divides by the old duration. With 0.5 s passed of
    // 2 s, a new duration of 4 s gives 1 s passed, still a quarter. An old duration of zero or
    // less has no fraction to keep, so the pass restarts at 0.
    r->passed = r->time > 0 ? r->passed / r->time * seconds : 0.0;
    r->time = seconds;
  }
  return *this;
}

TweenDescr TweenDescr::Pause() const {
  if (TweenRecord* r = Record()) r->paused = true;
  return *this;
}

TweenDescr TweenDescr::Resume() const {
  if (TweenRecord* r = Record()) r->paused = false;
  return *this;
}

// Ends the record already looked up, with no second search by id; a handle that matches nothing is
// ignored.
void TweenDescr::Cancel(bool callOnComplete) const {
  if (TweenRecord* r = Record()) TweenSystem::Current().End(*r, callOnComplete);
}

}  // namespace engine
