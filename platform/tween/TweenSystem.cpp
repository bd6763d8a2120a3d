/*
 * Advances a world's tweens once per frame and hands the resulting values to transforms, setters
 * and update callbacks. TweenPhase walks the active list; a frame in the middle of a pass takes
 * the short path through StepInPass, while delays, starts, pass ends and zero durations go through
 * Advance. Both get the value from Place, pass it on with Write and report it with Notify. A
 * callback may end its tween and let a new one take the slot, so the id is compared again after
 * calling out. Kill leaves a stale entry in the list, which Compact removes later.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

using detail::TweenKind;
using detail::TweenRecord;

namespace {

// Set by the constructor, so the most recently built system is the current one.
TweenSystem* g_current = nullptr;
// Process-wide, so the id of a tween from an earlier world never matches one of
// a later world either.
TweenId g_lastId = 0;

// Float sums of frame times land a hair short of round durations.
constexpr double kTimeTolerance = 1e-6;

// An exception stops here: the caller goes on as if the callback had returned, so one throwing
// callback neither ends its tween nor costs the others their frame.
template <typename F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(fmt::format("Exception in tween {}: {}", what, e.what()));
  } catch (...) {
    Debug::LogException(fmt::format("Exception in tween {}", what));
  }
}

// Runs a callback member moved out of its record (see the header), and puts it
// back unless the tween ended or a setter replaced the member meanwhile.
template <typename Fn, typename Invoke>
void CallOut(TweenRecord& r, Fn detail::TweenMore::*member, const std::uint32_t* edits, const char* what,
             Invoke&& invoke) {
  // Copied first, because the callback may end the tween and the record may then carry another id.
  const TweenId id = r.id;
  detail::TweenMore& more = *r.more;
  Fn local = std::move(more.*member);
  // A moved-from std::function has an unspecified state, so the member is emptied explicitly.
  more.*member = Fn{};
  // The getter and the setter pass no counter; they go back whenever the tween is still alive.
  const std::uint32_t before = edits ? *edits : 0;
  Guarded(what, [&] { invoke(local); });
  if (r.live && r.id == id && (!edits || *edits == before)) more.*member = std::move(local);
}

// One bit per kind, so membership in a set of kinds is a single AND. MoveAxis is 3, so its bit is
// 8. The enum's values must stay below 32.
constexpr std::uint32_t Bit(TweenKind k) { return 1u << static_cast<unsigned>(k); }
constexpr std::uint32_t kOneNumberKinds = Bit(TweenKind::MoveAxis) | Bit(TweenKind::MoveLocalAxis) |
                                          Bit(TweenKind::RotateAxis) | Bit(TweenKind::RotateLocalAxis) |
                                          Bit(TweenKind::RotateAround) | Bit(TweenKind::ScaleAxis) |
                                          Bit(TweenKind::HookFloat);

// Decides what a float update callback receives: the value itself, held in x, or else the eased
// fraction. A MoveAxis tween reports its coordinate, a Move tween its fraction.
bool IsOneNumber(const TweenRecord& r) {
  return r.kind == TweenKind::Value ? r.dims == 1 : (kOneNumberKinds & Bit(r.kind)) != 0;
}

// Gives a reused slot its default state, keeping its number, its TweenMore and the buffer of the
// completion list.
void ResetRecord(TweenRecord& r) {
  const std::uint32_t slot = r.slot;
  detail::TweenMore& more = *r.more;
  std::vector<std::function<void()>> completes = std::move(more.onComplete);
  completes.clear();  // keeps its buffer for the next tween
  AnimationCurve curve = std::move(more.curve);
  curve.Clear();
  more = detail::TweenMore{};
  more.onComplete = std::move(completes);
  more.curve = std::move(curve);
  r = TweenRecord{};
  // The assignment above wiped these two as well; At, the free list and the callbacks depend on
  // them.
  r.slot = slot;
  r.more = &more;
}

}  // namespace

TweenSystem::TweenSystem(World& world) : _world(world) { g_current = this; }

TweenSystem::~TweenSystem() {
  // If a newer system has been built meanwhile, the older one must not clear its pointer.
  if (g_current == this) g_current = nullptr;
}

TweenSystem& TweenSystem::Current() {
  if (g_current) return *g_current;
  return World::Current().Get<TweenSystem>();
}

TweenSystem* TweenSystem::CurrentOrNull() { return g_current; }

void TweenSystem::AddChunk() {
  auto chunk = std::make_unique<Chunk>();
  for (std::uint32_t i = 0; i < kChunk; ++i) {
    // Numbers continue from the chunks already stored, so this must run before the push_back: with
    // two chunks present, the third starts at 2 * 256 = 512.
    chunk->records[i].slot = static_cast<std::uint32_t>(_chunks.size()) * kChunk + i;
    chunk->records[i].more = &chunk->more[i];
  }
  _chunks.push_back(std::move(chunk));
}

// Rounds up to whole chunks: a capacity of 300 gives two chunks, 512 records.
void TweenSystem::Reserve(std::size_t capacity) {
  while (_chunks.size() * kChunk < capacity) AddChunk();
  _active.reserve(capacity);
  _free.reserve(capacity);
}

// Takes the most recently freed slot, or else the next one not used so far. The starting value is
// not read here but in Begin, once the delay is over.
TweenRecord& TweenSystem::Create(TweenKind kind, GameObject* owner, float time) {
  std::uint32_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    // _slotCount does not go down when tweens end; Find uses it as the bound for valid slots.
    if (_slotCount == _chunks.size() * kChunk) AddChunk();
    slot = _slotCount++;
  }
  TweenRecord& r = At(slot);
  // Kill clears the callbacks and the owner; what else the last tween left behind goes here.
  ResetRecord(r);
  r.id = ++g_lastId;
  r.live = true;
  r.kind = kind;
  r.time = time;
  if (owner) {
    r.owner = owner;
    r.target = &owner->transform();
    // Tells a tween made without an owner from one whose owner was destroyed, since the weak
    // reference reads as null in both cases.
    r.hasOwner = true;
  }
  // Ended entries pile up when tweens are cancelled between frames; drop them now and then.
  if (!_updating && _dirty && _active.size() > 2 * _live + 64) Compact();
  _active.push_back({&r, r.id});
  ++_live;
  return r;
}

TweenRecord* TweenSystem::Find(std::uint32_t slot, TweenId id) {
  // Ids start at 1, so 0 matches no tween. The slot check keeps At within the existing chunks.
  if (id == 0 || slot >= _slotCount) return nullptr;
  TweenRecord& r = At(slot);
  if (!r.live || r.id != id) return nullptr;
  if (r.hasOwner && !r.owner) return nullptr;  // ends at the next update, silently
  return &r;
}

TweenRecord* TweenSystem::Find(const Entry& e) {
  TweenRecord& r = *e.record;
  if (!r.live || r.id != e.id) return nullptr;
  if (r.hasOwner && !r.owner) return nullptr;
  return &r;
}

TweenRecord* TweenSystem::Find(TweenId id) {
  // Binary search needs the list sorted by id. Create appends rising ids and Compact keeps the
  // order, so that holds even with ended entries in between; Find then rejects those.
  auto it = std::lower_bound(_active.begin(), _active.end(), id, [](const Entry& e, TweenId v) { return e.id < v; });
  if (it == _active.end() || it->id != id) return nullptr;
  return Find(*it);
}

// Ends a tween without calling its callbacks. The id stays, so until the slot is reused it is the
// live flag that turns old handles away. The caller must make sure the tween is live, or _live and
// the free list go wrong.
void TweenSystem::Kill(TweenRecord& r) {
  // Captured state dies after the bookkeeping, so a destructor that calls back
  // into the tweens sees a consistent system.
  auto onStart = std::move(r.more->onStart);
  auto onLoop = std::move(r.more->onLoop);
  // Looked up before the update function is touched: moving it while it runs would take its
  // captured state away from under it.
  UpdateCall* const call = Running(r);
  detail::TweenUpdate onUpdate;
  if (!call) onUpdate = std::move(r.onUpdate);
  auto apply = std::move(r.more->apply);
  auto getter = std::move(r.more->getter);
  auto completes = std::move(r.more->onComplete);
  r.more->onStart = nullptr;
  r.more->onLoop = nullptr;
  if (!call) r.onUpdate = std::monostate{};
  r.more->apply = std::monostate{};
  r.more->getter = std::monostate{};
  r.more->onComplete.clear();
  r.owner.Reset();
  r.target = nullptr;
  r.live = false;
  --_live;
  _dirty = true;
  if (call)
    call->killed = true;
  else
    _free.push_back(r.slot);
}

void TweenSystem::End(TweenRecord& r, bool runCompletes) {
  // Ending a tween twice does nothing, so its slot cannot enter the free list twice.
  if (!r.live) return;
  std::vector<std::function<void()>> completes;
  if (runCompletes) {
    // Taken out before Kill, which would drop them with the other callbacks.
    completes = std::move(r.more->onComplete);
    r.more->onComplete.clear();
  }
  Kill(r);
  // Run from the local list, as the first action may already start a tween that reuses this
  // record.
  for (auto& f : completes)
    if (f) Guarded("completion", f);
}

// Returns the call in which this tween's update action is running, or null. Calls are linked from
// the innermost outwards, each living on the stack of its InPlace.
TweenSystem::UpdateCall* TweenSystem::Running(const TweenRecord& r) const {
  for (UpdateCall* c = _call; c; c = c->outer)
    if (c->record == &r && c->id == r.id) return c;
  return nullptr;
}

void TweenSystem::SetUpdate(TweenRecord& r, detail::TweenUpdate update) {
  ++r.more->editsUpdate;
  // During the action the new function waits for Settle; a second replacement within the same call
  // overwrites the first.
  if (UpdateCall* call = Running(r)) {
    call->pending = std::make_unique<detail::TweenUpdate>(std::move(update));
    return;
  }
  r.onUpdate = std::move(update);  // an empty function still counts as set: it clears
}

void TweenSystem::Cancel(TweenId id, bool callOnComplete) {
  if (TweenRecord* r = Find(id)) End(*r, callOnComplete);
}

void TweenSystem::Cancel(const GameObject& owner, TweenId id, bool callOnComplete) {
  TweenRecord* r = Find(id);
  if (r && (!r->hasOwner || r->owner.Get() == &owner)) End(*r, callOnComplete);
}

// Returns a copy, because completion actions can start tweens, which grows or compacts _active.
// Tweens they start are not in the copy and so survive the cancel. A null owner selects all
// running tweens.
std::vector<TweenSystem::Entry> TweenSystem::Matching(const GameObject* owner) {
  std::vector<Entry> out;
  for (const Entry& e : _active) {
    TweenRecord* r = Find(e);
    if (r && (!owner || r->owner.Get() == owner)) out.push_back(e);
  }
  return out;
}

void TweenSystem::Cancel(const GameObject& owner, bool callOnComplete) {
  // Completion actions may cancel or start tweens: each is looked up again.
  for (const Entry& e : Matching(&owner))
    if (TweenRecord* r = Find(e)) End(*r, callOnComplete);
}

void TweenSystem::CancelAll(bool callOnComplete) {
  for (const Entry& e : Matching(nullptr))
    if (TweenRecord* r = Find(e)) End(*r, callOnComplete);
}

void TweenSystem::SetPaused(TweenId id, bool paused) {
  if (TweenRecord* r = Find(id)) r->paused = paused;
}

void TweenSystem::SetPaused(const GameObject& owner, bool paused) {
  // Nothing is called out to here, so the list can be walked directly.
  for (const Entry& e : _active)
    if (TweenRecord* r = Find(e); r && r->owner.Get() == &owner) r->paused = paused;
}

bool TweenSystem::IsTweening(const GameObject& owner) {
  for (const Entry& e : _active)
    if (TweenRecord* r = Find(e); r && r->owner.Get() == &owner) return true;
  return false;
}

// Walks the list rather than returning _live, which still includes tweens whose owner is gone but
// which have not yet been killed.
std::size_t TweenSystem::Count() {
  std::size_t n = 0;
  for (const Entry& e : _active)
    if (Find(e)) ++n;
  return n;
}

// Must not run while TweenPhase walks the list by index, as entries would shift and some would
// miss their frame; Create checks _updating for this.
void TweenSystem::Compact() {
  std::erase_if(_active, [](const Entry& e) {
    const TweenRecord& r = *e.record;
    // A reused record is live under a newer id: the old entry goes, the newer one stays.
    return !r.live || r.id != e.id;
  });
  _dirty = false;
}

void TweenSystem::TweenPhase() {
  const TimeState& t = _world.Time();
  const float scaled = t.deltaTime;
  const float unscaled = t.unscaledDeltaTime;
  // Tweens started from callbacks in this pass get their first update next frame.
  const std::size_t count = _active.size();
  // From here until the loop ends, Create leaves ended entries in the list.
  _updating = true;
  for (std::size_t i = 0; i < count; ++i) {
    const Entry e = _active[i];  // by value: callbacks may grow the list
    TweenRecord& r = *e.record;
    // Still rather than Find: a tween whose owner is gone must get through to Advance, which kills
    // it.
    if (!Still(r, e.id)) continue;
    const float dt = r.ignoreTimeScale ? unscaled : scaled;
    if (!StepInPass(r, dt)) Advance(r, dt);
  }
  _updating = false;
  if (_dirty) Compact();
}

// Most frames of a tween: it has begun, is out of its delay and stays inside
// its pass. False leaves the frame, untouched, to Advance.
inline bool TweenSystem::StepInPass(TweenRecord& r, float dt) {
  if (!r.started || r.paused || r.delay > 0 || !(r.time > 0)) return false;
  if (r.hasOwner && !r.owner.Get()) return false;
  const double passed = r.passed + dt;
  // Nothing has been stored yet, so Advance can add dt itself without counting the frame twice.
  // With a time of 0.5, a passed time of 0.4999995 is within the tolerance and counts as the end
  // of the pass.
  if (!(passed < r.time - kTimeTolerance)) return false;
  r.passed = passed;
  const float f = static_cast<float>(passed / r.time);
  // On the way back of a ping-pong the ratio runs down: 0.5 of 2 seconds gives f = 0.25 and a
  // ratio of 0.75.
  const float e = Place(r, r.forward ? f : 1.0f - f);
  if (r.kind == TweenKind::Value) {
    // A number's update, the usual value tween, is called from here.
    auto* number = std::get_if<std::function<void(float)>>(&r.onUpdate);
    if (number && *number) {
      const float one = r.dims == 1 ? r.current.x : e;
      // The pointer leads into the record; it stays good because InPlace keeps the function there
      // until the call returns.
      InPlace(r, [number, one] { (*number)(one); });
    } else if (!number && r.onUpdate.index() != 0) {
      // Vector and colour callbacks take the general route. An empty float function matches
      // neither branch, so nothing is called.
      Notify(r);
    }
    return true;
  }
  // Write may run a hook's setter, which can end this tween; Notify must then be skipped.
  const TweenId id = r.id;
  if (r.kind == TweenKind::Move && !r.target->parent())
    r.target->SetLocalPosition(Vector3(r.current));  // a root's position is its local one
  else
    Write(r, e);
  if (Still(r, id)) Notify(r);
  return true;
}

// The full step for one frame. At most one pass ends per call, however long the frame was.
void TweenSystem::Advance(TweenRecord& r, float dt) {
  const TweenId id = r.id;
  if (r.hasOwner && !r.owner) {
    Kill(r);  // the owner is gone: no callbacks
    return;
  }
  // Checked before the delay, so a pause holds that too, but after the owner, so a paused tween
  // still ends when its owner is gone.
  if (r.paused) return;
  if (r.delay > 0) {
    r.delay -= dt;
    if (r.delay > 0) return;
    // With 0.01 of delay left and a frame of 0.016, the delay becomes -0.006 and the tween gets
    // 0.006.
    dt = -r.delay;  // the rest of this frame counts towards the tween
    r.delay = 0;
  }
  if (!r.started) {
    r.started = true;
    // The starting value is read before onStart runs, so a start callback that moves the object
    // does not change where the tween starts from.
    Begin(r);
    if (!Still(r, id)) return;
    if (r.more->onStart) {
      CallOut(r, &detail::TweenMore::onStart, &r.more->editsStart, "start", [](auto& f) { f(); });
      if (!Still(r, id)) return;
    }
  }
  if (r.time <= 0) {
    // Zero or negative duration: the end value at once, then completion; loops are ignored.
    Apply(r, 1.0f);
    if (!Still(r, id)) return;
    Notify(r);
    if (Still(r, id)) End(r, true);
    return;
  }
  r.passed += dt;
  if (r.passed < r.time - kTimeTolerance) {
    const float f = static_cast<float>(r.passed / r.time);
    Apply(r, r.forward ? f : 1.0f - f);
    if (Still(r, id)) Notify(r);
    return;
  }
  // End of a pass.
  Apply(r, r.forward ? 1.0f : 0.0f);
  if (!Still(r, id)) return;
  Notify(r);
  if (!Still(r, id)) return;
  // The count still includes the pass just finished: 3 goes to 2, then 1, and the third pass ends
  // the tween. A count of 0 ends after one pass, like 1.
  if (r.more->passesLeft >= 0 && r.more->passesLeft <= 1) {
    End(r, true);
    return;
  }
  if (r.more->passesLeft > 0) --r.more->passesLeft;
  r.passed -= r.time;
  // The overshoot carries into the next pass: 1.25 of 1 second leaves 0.25. It is dropped when it
  // is negative, from a pass that ended within the tolerance, or when it would fill another whole
  // pass, as 2.5 would.
  if (r.passed < 0 || r.passed >= r.time) r.passed = 0;
  // Only the direction flips; from and to stay. There and back therefore uses up two passes.
  if (r.more->loop == detail::LoopKind::PingPong) r.forward = !r.forward;
  if (r.more->onLoop) {
    // Runs between passes, with count, time and direction already set for the next one; the last
    // pass goes to End instead.
    CallOut(r, &detail::TweenMore::onLoop, &r.more->editsLoop, "loop", [](auto& f) { f(); });
    if (!Still(r, id)) return;
  }
  if (r.more->completeOnRepeat) RunRepeatCompletes(r);
}

// Runs the completion actions and keeps them for the next pass. Meanwhile the record's list is
// empty, so an action that cancels this tween with completion does not run them a second time. The
// remaining actions still run after one has ended the tween.
void TweenSystem::RunRepeatCompletes(TweenRecord& r) {
  const TweenId id = r.id;
  std::vector<std::function<void()>> local = std::move(r.more->onComplete);
  r.more->onComplete.clear();
  const std::uint32_t before = r.more->editsComplete;
  for (auto& f : local)
    if (f) Guarded("completion", f);
  if (!Still(r, id)) return;
  if (r.more->editsComplete != before) return;  // SetOnComplete replaced them
  // Actions added during the calls go after the ones that were there.
  local.insert(local.end(), std::make_move_iterator(r.more->onComplete.begin()),
               std::make_move_iterator(r.more->onComplete.end()));
  r.more->onComplete = std::move(local);
}

void TweenSystem::Begin(TweenRecord& r) {
  if (r.kind == TweenKind::HookFloat || r.kind == TweenKind::HookColor) {
    // A caller-given start wins over the getter; without a getter, from stays as it is.
    if (r.more->fromSet || std::holds_alternative<std::monostate>(r.more->getter)) return;
    // The getter may end this tween; only a tween still alive takes its value.
    const TweenId id = r.id;
    // Starts out as from, so a getter that throws or is empty leaves the value unchanged.
    Vector4 read = r.from;
    CallOut(r, &detail::TweenMore::getter, nullptr, "getter", [&read](detail::TweenGetter& getter) {
      std::visit(
          [&read](auto& g) {
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, std::function<float()>>) {
              if (g) read.x = g();
            } else if constexpr (std::is_same_v<G, std::function<Color()>>) {
              if (g) read = g().ToVector4();
            }
          },
          getter);
    });
    if (Still(r, id)) r.from = read;
    return;
  }
  if (r.kind == TweenKind::Value) return;
  // The kinds that get here act on a transform, so they must have been created with an owner.
  Transform& t = r.owner->transform();
  const int a = r.axis;
  switch (r.kind) {
    case TweenKind::Move:
      if (!r.more->fromSet) r.from = Vector4(t.position(), 0.0f);
      break;
    case TweenKind::MoveLocal:
      if (!r.more->fromSet) r.from = Vector4(t.localPosition(), 0.0f);
      break;
    case TweenKind::MoveAxis:
      if (!r.more->fromSet) r.from.x = t.position()[a];
      break;
    case TweenKind::MoveLocalAxis:
      if (!r.more->fromSet) r.from.x = t.localPosition()[a];
      break;
    case TweenKind::Rotate:
      if (!r.more->fromSet) r.from = Vector4(t.eulerAngles(), 0.0f);
      break;
    case TweenKind::RotateLocal:
      if (!r.more->fromSet) r.from = Vector4(t.localEulerAngles(), 0.0f);
      break;
    case TweenKind::RotateAxis:
      // Read even when from was given: Write puts the one angle into this copy, and the other two
      // axes hold their starting angles throughout.
      r.more->baseEuler = t.eulerAngles();
      if (!r.more->fromSet) r.from.x = r.more->baseEuler[a];
      break;
    case TweenKind::RotateLocalAxis:
      r.more->baseEuler = t.localEulerAngles();
      if (!r.more->fromSet) r.from.x = r.more->baseEuler[a];
      break;
    case TweenKind::RotateAround:
      // The angle is an offset from this rotation, so from is not read off the transform.
      r.more->baseRotation = t.localRotation();
      break;
    case TweenKind::Scale:
      if (!r.more->fromSet) r.from = Vector4(t.localScale(), 0.0f);
      break;
    case TweenKind::ScaleAxis:
      if (!r.more->fromSet) r.from.x = t.localScale()[a];
      break;
    default:
      break;
  }
}

void TweenSystem::Apply(TweenRecord& r, float ratio) {
  const float e = Place(r, ratio);
  if (r.kind != TweenKind::Value) Write(r, e);
}

// The eased fraction and the value at it; returns the first.
inline float TweenSystem::Place(TweenRecord& r, float ratio) {
  float e;
  if (r.ease == EaseType::Linear)  // Ease's own answer, without the call
    e = ratio <= 0.0f ? 0.0f : (ratio >= 1.0f ? 1.0f : ratio);
  else if (r.ease == EaseType::Curve && !r.more->curve.Empty())
    e = r.more->curve.Evaluate(ratio);
  else
    e = Ease(r.ease, ratio);
  // Kept for float callbacks of tweens that carry several numbers. A curve's result is not clamped
  // here, so the value can pass beyond from or to. With from 10, to 20 and e = 0.25 it is 12.5.
  r.eased = e;
  // Exact ends: a finished move lands on its target, not a rounding error away.
  r.current = e == 1.0f ? r.to : (e == 0.0f ? r.from : r.from + (r.to - r.from) * e);
  return e;
}

// Hands the current value to the target: the owner's transform or the setter.
void TweenSystem::Write(TweenRecord& r, float e) {
  // Copied, since the setter may end the tween and a new one may reset the record while it runs.
  const Vector4 v = r.current;
  if (r.kind == TweenKind::HookFloat || r.kind == TweenKind::HookColor) {
    CallOut(r, &detail::TweenMore::apply, nullptr, "setter", [v](detail::TweenUpdate& apply) {
      std::visit(
          [v](auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, std::function<void(float)>>) {
              if (f) f(v.x);
            } else if constexpr (std::is_same_v<F, std::function<void(Color)>>) {
              if (f) f(Color::FromVector4(v));
            }
          },
          apply);
    });
    return;
  }
  if (!r.target) return;
  Transform& t = *r.target;
  const int a = r.axis;
  switch (r.kind) {
    case TweenKind::Move:
      // A root's position is its local one; this spares the call.
      if (t.parent())
        t.SetPosition(Vector3(v));
      else
        t.SetLocalPosition(Vector3(v));
      break;
    case TweenKind::MoveLocal:
      t.SetLocalPosition(Vector3(v));
      break;
    case TweenKind::MoveAxis: {
      // Read anew each frame, so tweens on other axes, or code moving them, keep their effect.
      Vector3 p = t.position();
      p[a] = v.x;
      t.SetPosition(p);
      break;
    }
    case TweenKind::MoveLocalAxis: {
      Vector3 p = t.localPosition();
      p[a] = v.x;
      t.SetLocalPosition(p);
      break;
    }
    case TweenKind::Rotate:
    case TweenKind::RotateLocal: {
      // Towards a pose: the short way round, through the rotations themselves.
      const Quaternion q = e == 1.0f   ? Euler(Vector3(r.to))
                           : e == 0.0f ? Euler(Vector3(r.from))
                                       : SlerpUnclamped(Euler(Vector3(r.from)), Euler(Vector3(r.to)), e);
      if (r.kind == TweenKind::Rotate)
        t.SetRotation(q);
      else
        t.SetLocalRotation(q);
      // The callback should get the pose that was set, not the plain blend: halfway from 350 to 10
      // degrees about one axis the blend says 180, while the short way round is at 0.
      r.current = Vector4(EulerAngles(q), 0.0f);
      break;
    }
    case TweenKind::RotateAxis:
    case TweenKind::RotateLocalAxis: {
      // One angle, taken literally, so a tween can spin whole turns.
      Vector3 euler = r.more->baseEuler;
      // Going from 0 to 720 makes two full turns, which a blend of rotations could not show.
      euler[a] = v.x;
      if (r.kind == TweenKind::RotateAxis)
        t.SetEulerAngles(euler);
      else
        t.SetLocalEulerAngles(euler);
      break;
    }
    case TweenKind::RotateAround:
      // Worked out from the starting rotation each frame, so rounding errors do not add up; an
      // angle of 0 gives the starting pose.
      t.SetLocalRotation(r.more->baseRotation * AngleAxis(v.x, r.more->axisVector));
      break;
    case TweenKind::Scale:
      t.SetLocalScale(Vector3(v));
      break;
    case TweenKind::ScaleAxis: {
      Vector3 s = t.localScale();
      s[a] = v.x;
      t.SetLocalScale(s);
      break;
    }
    default:
      break;
  }
}

template <typename Invoke>
inline void TweenSystem::InPlace(TweenRecord& r, Invoke&& invoke) {
  UpdateCall call{&r, r.id, _call, false, nullptr};
  _call = &call;
  // Guarded swallows exceptions, so the next line is reached after a throw too; otherwise _call
  // would keep pointing at a dead stack object.
  Guarded("update", invoke);
  _call = call.outer;
  if (call.killed || call.pending) [[unlikely]]
    Settle(r, call);
}

void TweenSystem::Notify(TweenRecord& r) {
  if (std::holds_alternative<std::monostate>(r.onUpdate)) return;
  const Vector4 v = r.current;
  if (auto* number = std::get_if<std::function<void(float)>>(&r.onUpdate)) {
    if (*number) InPlace(r, [&] { (*number)(IsOneNumber(r) ? v.x : r.eased); });
    return;
  }
  InPlace(r, [&] {
    std::visit(
        [&](auto& f) {
          using F = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<F, std::function<void(Vector2)>>) {
            if (f) f(Vector2(v));
          } else if constexpr (std::is_same_v<F, std::function<void(Vector3)>>) {
            if (f) f(Vector3(v));
          } else if constexpr (std::is_same_v<F, std::function<void(Color)>>) {
            if (f) f(Color::FromVector4(v));
          }
        },
        r.onUpdate);
  });
}

// Finishes what Kill or SetUpdate put off during the call. The old function is destroyed on
// return, once record and free list are consistent, as its captured objects may call back into the
// tweens. An end wins over a waiting replacement, which is dropped with the call.
void TweenSystem::Settle(TweenRecord& r, UpdateCall& call) {
  detail::TweenUpdate old;
  if (call.killed) {
    // The slot is free only now, so no tween started meanwhile wrote over the running function.
    old = std::move(r.onUpdate);
    r.onUpdate = std::monostate{};
    _free.push_back(r.slot);
  } else {
    old = std::exchange(r.onUpdate, std::move(*call.pending));
  }
}

}  // namespace engine
