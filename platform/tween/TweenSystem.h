#pragma once
// The world's tweens: storage and the per-frame advance (in the tween phase,
// after routines). Game code reaches it through the Tween entry points.
//
// Storage: records live in fixed-size chunks that never move, addressed by slot;
// a handle is (slot, id) and ids are never reused, so a stale handle or id matches
// nothing even after its slot has been given to a new tween. The frame's advance
// walks a dense list of (slot, id) in creation order and allocates nothing.
//
// Callbacks are moved out of their record while they run (the update action,
// the one called every frame, runs in place and is kept where it is until it
// returns), so a callback may cancel its own tween or others, start tweens, or
// replace its own callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldSystem.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenDescr.h"

namespace engine {

class World;
class GameObject;
class Transform;

namespace detail {

enum class TweenKind : std::uint8_t {
  Value,  // only callbacks
  Move,
  MoveLocal,
  MoveAxis,
  MoveLocalAxis,
  Rotate,
  RotateLocal,
  RotateAxis,
  RotateLocalAxis,
  RotateAround,
  Scale,
  ScaleAxis,
  HookFloat,  // read and written through caller-given functions
  HookColor,
};

enum class LoopKind : std::uint8_t { Once, Restart, PingPong };

using TweenUpdate = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector2)>,
                                 std::function<void(Vector3)>, std::function<void(Color)>>;
using TweenGetter = std::variant<std::monostate, std::function<float()>, std::function<Color()>>;

// What a tween reads only at its start, at the end of a pass, or when a setter
// calls: kept apart, so the records the frame walks stay small.
struct TweenMore {
  bool fromSet = false;
  bool completeOnRepeat = false;
  LoopKind loop = LoopKind::Once;
  int passesLeft = 1;  // negative: endless
  Vector3 axisVector{0.0f, 0.0f, 1.0f};
  Vector3 baseEuler{0.0f};
  Quaternion baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  AnimationCurve curve;
  std::function<void()> onStart;
  std::function<void()> onLoop;
  TweenUpdate apply;
  TweenGetter getter;
  std::vector<std::function<void()>> onComplete;
  // Bumped by the setters, so a callback that replaced itself is not put back.
  std::uint32_t editsStart = 0, editsLoop = 0, editsUpdate = 0, editsComplete = 0;
};

// The fields a frame's step reads.
struct TweenRecord {
  TweenId id = 0;
  double passed = 0;
  float time = 0;
  float delay = 0;
  float eased = 0;  // the last eased fraction
  std::uint32_t slot = 0;
  bool live = false;
  bool hasOwner = false;
  bool started = false;
  bool paused = false;
  bool forward = true;
  bool ignoreTimeScale = false;
  TweenKind kind = TweenKind::Value;
  std::uint8_t dims = 1;  // numbers a value tween carries: 1, 2, 3 or 4 (colour)
  std::uint8_t axis = 0;  // for single-axis kinds
  EaseType ease = EaseType::Linear;
  Vector4 from{0.0f}, to{0.0f}, current{0.0f};
  Weak<GameObject> owner;
  Transform* target = nullptr;  // the owner's transform, good while the owner lives
  TweenMore* more = nullptr;    // its own, for the life of the system
  TweenUpdate onUpdate;
};

}  // namespace detail

class TweenSystem final : public WorldSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The current world's system, created on first use.
  static TweenSystem& Current();
  // Null when there is no world, or it has no tweens yet.
  static TweenSystem* CurrentOrNull();

  // A pre-allocation hint only; more tweens than this still run.
  void Reserve(std::size_t capacity);
  void TweenPhase() override;

  detail::TweenRecord& Create(detail::TweenKind kind, GameObject* owner, float time);
  TweenDescr HandleOf(const detail::TweenRecord& r) const { return TweenDescr(r.slot, r.id); }
  // The running tween of that slot and id (or that id), or null.
  detail::TweenRecord* Find(std::uint32_t slot, TweenId id);
  detail::TweenRecord* Find(TweenId id);

  // Ends a tween, running its completion actions first when asked (the tween
  // already reads as ended while they run).
  void End(detail::TweenRecord& r, bool runCompletes);
  // Replaces the update action; safe from inside that action.
  void SetUpdate(detail::TweenRecord& r, detail::TweenUpdate update);
  void Cancel(TweenId id, bool callOnComplete);
  // Only when the tween is the owner's, or has no owner.
  void Cancel(const GameObject& owner, TweenId id, bool callOnComplete);
  void Cancel(const GameObject& owner, bool callOnComplete);
  void CancelAll(bool callOnComplete);
  void SetPaused(TweenId id, bool paused);
  void SetPaused(const GameObject& owner, bool paused);
  // Paused tweens and tweens in their delay count.
  bool IsTweening(const GameObject& owner);
  bool IsTweening(TweenId id) { return Find(id) != nullptr; }
  std::size_t Count();

 private:
  struct Entry {
    detail::TweenRecord* record;  // records never move
    TweenId id;
  };
  struct Chunk {
    detail::TweenRecord records[256];
    detail::TweenMore more[256];
  };
  detail::TweenRecord& At(std::uint32_t slot) { return _chunks[slot / kChunk]->records[slot % kChunk]; }
  void AddChunk();
  bool Still(const detail::TweenRecord& r, TweenId id) const { return r.live && r.id == id; }
  bool StepInPass(detail::TweenRecord& r, float dt);
  void Advance(detail::TweenRecord& r, float dt);
  void Begin(detail::TweenRecord& r);
  void Apply(detail::TweenRecord& r, float ratio);
  float Place(detail::TweenRecord& r, float ratio);
  void Write(detail::TweenRecord& r, float eased);
  void Notify(detail::TweenRecord& r);
  // An update action running in place, so the record's function must stay put
  // until it returns: a replacement waits in `pending`, and an end of the tween
  // leaves the function and the slot for Notify to release.
  struct UpdateCall {
    detail::TweenRecord* record;
    TweenId id;
    UpdateCall* outer;
    bool killed = false;
    std::unique_ptr<detail::TweenUpdate> pending;
  };
  UpdateCall* Running(const detail::TweenRecord& r) const;
  void Settle(detail::TweenRecord& r, UpdateCall& call);
  template <typename Invoke>
  void InPlace(detail::TweenRecord& r, Invoke&& invoke);
  void RunRepeatCompletes(detail::TweenRecord& r);
  void Kill(detail::TweenRecord& r);
  std::vector<Entry> Matching(const GameObject* owner);
  detail::TweenRecord* Find(const Entry& e);
  void Compact();

  static constexpr std::uint32_t kChunk = 256;
  World& _world;
  std::vector<std::unique_ptr<Chunk>> _chunks;
  std::uint32_t _slotCount = 0;
  std::vector<std::uint32_t> _free;
  std::vector<Entry> _active;  // creation order, so sorted by id; may hold ended entries
  std::size_t _live = 0;
  bool _updating = false;
  bool _dirty = false;
  UpdateCall* _call = nullptr;  // the innermost update action running
};

}  // namespace engine
