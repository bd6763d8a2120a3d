/*
 * Starts tweens by creating a record in the current TweenSystem, filling in its targets and
 * callbacks, and handing back a handle to it. The public starters are thin: they choose a kind and
 * pass through a few local helpers that agree on where a record keeps its numbers. Single numbers
 * go in the x component, vectors in x, y and z, and colours in all four. The remaining functions
 * look the system up with CurrentOrNull and forward to it, so without a system they do nothing or
 * report an empty result.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

using detail::TweenKind;
using detail::TweenRecord;

namespace {

// Pairs the new record, for the helper to fill in, with the handle its caller receives. The
// reference is used only inside the starter that asked for it.
struct Started {
  TweenRecord& record;
  TweenDescr handle;
};

// The common first step of every starter. The owner may be null, as it is for a delayed call
// without one.
Started Start(TweenKind kind, GameObject* owner, float time) {
  TweenSystem& system = TweenSystem::Current();
  TweenRecord& r = system.Create(kind, owner, time);
  return {r, system.HandleOf(r)};
}

// Leaves fromSet alone, so the start value is still to be read from the target unless SetFrom
// supplies it.
TweenDescr VectorTween(TweenKind kind, GameObject& target, Vector3 to, float time) {
  auto s = Start(kind, &target, time);
  s.record.to = Vector4(to, 0.0f);
  s.record.dims = 3;
  return s.handle;
}

// The target number goes in to.x whichever axis is meant, and the axis index is kept beside it.
// MoveY to 5 stores to.x = 5 and axis = 1, which is why SetTo(float) works for any axis.
TweenDescr Axis(TweenKind kind, GameObject& target, int axis, float to, float time) {
  auto s = Start(kind, &target, time);
  s.record.to.x = to;
  s.record.axis = static_cast<std::uint8_t>(axis);
  return s.handle;
}

// Both ends are known at the call, so fromSet is raised to stop a start value being read later.
// dims tells how many components carry data.
TweenDescr Values(GameObject& owner, Vector4 from, Vector4 to, int dims, float time) {
  auto s = Start(TweenKind::Value, &owner, time);
  s.record.from = from;
  s.record.to = to;
  s.record.dims = static_cast<std::uint8_t>(dims);
  s.record.more->fromSet = true;
  return s.handle;
}

// The delay becomes the duration of a plain value tween, so a later SetDelay adds a further wait.
// The action is an ordinary completion action: SetOnComplete on the returned handle replaces it,
// while AddOnComplete runs after it.
TweenDescr Delayed(GameObject* owner, float delay, std::function<void()> action) {
  auto s = Start(TweenKind::Value, owner, delay);
  s.record.to.x = 1.0f;
  s.record.more->fromSet = true;
  // With a null action the tween still runs its time and simply has nothing to call.
  if (action) s.record.more->onComplete.push_back(std::move(action));
  return s.handle;
}

}  // namespace

// The clamp comes before the cast, since a negative int would turn into an enormous size_t.
void Tween::Init(int capacity) { TweenSystem::Current().Reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

TweenDescr Tween::Move(GameObject& t, Vector3 to, float time) { return VectorTween(TweenKind::Move, t, to, time); }
TweenDescr Tween::MoveLocal(GameObject& t, Vector3 to, float time) {
  return VectorTween(TweenKind::MoveLocal, t, to, time);
}
// The per-axis starters differ in kind (world or local) and in the index 0, 1 or 2 for x, y or z.
TweenDescr Tween::MoveX(GameObject& t, float to, float time) { return Axis(TweenKind::MoveAxis, t, 0, to, time); }
TweenDescr Tween::MoveY(GameObject& t, float to, float time) { return Axis(TweenKind::MoveAxis, t, 1, to, time); }
TweenDescr Tween::MoveZ(GameObject& t, float to, float time) { return Axis(TweenKind::MoveAxis, t, 2, to, time); }
TweenDescr Tween::MoveLocalX(GameObject& t, float to, float time) {
  return Axis(TweenKind::MoveLocalAxis, t, 0, to, time);
}
TweenDescr Tween::MoveLocalY(GameObject& t, float to, float time) {
  return Axis(TweenKind::MoveLocalAxis, t, 1, to, time);
}
TweenDescr Tween::MoveLocalZ(GameObject& t, float to, float time) {
  return Axis(TweenKind::MoveLocalAxis, t, 2, to, time);
}
TweenDescr Tween::Rotate(GameObject& t, Vector3 to, float time) { return VectorTween(TweenKind::Rotate, t, to, time); }
TweenDescr Tween::RotateLocal(GameObject& t, Vector3 to, float time) {
  return VectorTween(TweenKind::RotateLocal, t, to, time);
}
// Degrees are stored as given, without wrapping, so -720 remains two full turns.
TweenDescr Tween::RotateX(GameObject& t, float deg, float time) { return Axis(TweenKind::RotateAxis, t, 0, deg, time); }
TweenDescr Tween::RotateY(GameObject& t, float deg, float time) { return Axis(TweenKind::RotateAxis, t, 1, deg, time); }
TweenDescr Tween::RotateZ(GameObject& t, float deg, float time) { return Axis(TweenKind::RotateAxis, t, 2, deg, time); }
TweenDescr Tween::RotateLocalX(GameObject& t, float deg, float time) {
  return Axis(TweenKind::RotateLocalAxis, t, 0, deg, time);
}
TweenDescr Tween::RotateLocalY(GameObject& t, float deg, float time) {
  return Axis(TweenKind::RotateLocalAxis, t, 1, deg, time);
}
TweenDescr Tween::RotateLocalZ(GameObject& t, float deg, float time) {
  return Axis(TweenKind::RotateLocalAxis, t, 2, deg, time);
}

// Animates the angle turned, held in to.x, about an axis stored once at the start. No start value
// is read from the target, hence fromSet.
TweenDescr Tween::RotateAround(GameObject& t, Vector3 axis, float degrees, float time) {
  auto s = Start(TweenKind::RotateAround, &t, time);
  // The length of the axis has no effect: (0, 0, 5) becomes (0, 0, 1). A zero axis gives no
  // direction to turn about, so kForward stands in.
  s.record.more->axisVector = Normalized(axis);
  if (s.record.more->axisVector == kZero) s.record.more->axisVector = kForward;
  s.record.to.x = degrees;
  s.record.more->fromSet = true;
  return s.handle;
}

TweenDescr Tween::Scale(GameObject& t, Vector3 to, float time) { return VectorTween(TweenKind::Scale, t, to, time); }
TweenDescr Tween::ScaleX(GameObject& t, float to, float time) { return Axis(TweenKind::ScaleAxis, t, 0, to, time); }
TweenDescr Tween::ScaleY(GameObject& t, float to, float time) { return Axis(TweenKind::ScaleAxis, t, 1, to, time); }
TweenDescr Tween::ScaleZ(GameObject& t, float to, float time) { return Axis(TweenKind::ScaleAxis, t, 2, to, time); }

// Unused components are padded with zero, and the count passed on (1 to 4) matches the type of the
// overload.
TweenDescr Tween::Value(GameObject& owner, float from, float to, float time) {
  return Values(owner, Vector4(from, 0, 0, 0), Vector4(to, 0, 0, 0), 1, time);
}
TweenDescr Tween::Value(GameObject& owner, Vector2 from, Vector2 to, float time) {
  return Values(owner, Vector4(from, 0, 0), Vector4(to, 0, 0), 2, time);
}
TweenDescr Tween::Value(GameObject& owner, Vector3 from, Vector3 to, float time) {
  return Values(owner, Vector4(from, 0), Vector4(to, 0), 3, time);
}
TweenDescr Tween::Value(GameObject& owner, Color from, Color to, float time) {
  return Values(owner, from.ToVector4(), to.ToVector4(), 4, time);
}

// The callables move into the record and outlive this call, so whatever they capture by reference
// must live as long as the tween. fromSet stays untouched, which leaves the start value to the
// getter.
TweenDescr Tween::FloatOf(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                          float time) {
  auto s = Start(TweenKind::HookFloat, &owner, time);
  s.record.to.x = to;
  // A null getter is not stored, so the record keeps the getter state it was created with.
  if (get) s.record.more->getter = std::move(get);
  s.record.more->apply = std::move(set);
  return s.handle;
}

// Works as FloatOf does, but with all four colour components in play.
TweenDescr Tween::ColorOf(GameObject& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                          float time) {
  auto s = Start(TweenKind::HookColor, &owner, time);
  s.record.to = to.ToVector4();
  s.record.dims = 4;
  if (get) s.record.more->getter = std::move(get);
  s.record.more->apply = std::move(set);
  return s.handle;
}

TweenDescr Tween::DelayedCall(float delay, std::function<void()> action) {
  return Delayed(nullptr, delay, std::move(action));
}
TweenDescr Tween::DelayedCall(GameObject& owner, float delay, std::function<void()> action) {
  return Delayed(&owner, delay, std::move(action));
}

void Tween::Cancel(TweenId id, bool callOnComplete) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->Cancel(id, callOnComplete);
}
void Tween::Cancel(GameObject& owner, TweenId id, bool callOnComplete) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->Cancel(owner, id, callOnComplete);
}
// The type of the second argument picks the overload: a TweenId ends one tween, a bool applies to
// all of the owner's.
void Tween::Cancel(GameObject& owner, bool callOnComplete) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->Cancel(owner, callOnComplete);
}
void Tween::CancelAll(bool callOnComplete) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->CancelAll(callOnComplete);
}
// Pause and Resume share SetPaused and differ only in the flag.
void Tween::Pause(TweenId id) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->SetPaused(id, true);
}
void Tween::Resume(TweenId id) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->SetPaused(id, false);
}
void Tween::Pause(GameObject& owner) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->SetPaused(owner, true);
}
void Tween::Resume(GameObject& owner) {
  if (TweenSystem* s = TweenSystem::CurrentOrNull()) s->SetPaused(owner, false);
}
bool Tween::IsTweening(const GameObject& owner) {
  TweenSystem* s = TweenSystem::CurrentOrNull();
  return s && s->IsTweening(owner);
}
bool Tween::IsTweening(TweenId id) {
  TweenSystem* s = TweenSystem::CurrentOrNull();
  return s && s->IsTweening(id);
}
// An id alone lacks the slot a handle needs, so the record is found first and the system builds
// the handle from it.
TweenDescr Tween::Descr(TweenId id) {
  TweenSystem* s = TweenSystem::CurrentOrNull();
  TweenRecord* r = s ? s->Find(id) : nullptr;
  return r ? s->HandleOf(*r) : TweenDescr{};
}
std::size_t Tween::Count() {
  TweenSystem* s = TweenSystem::CurrentOrNull();
  return s ? s->Count() : 0;
}

}  // namespace engine
