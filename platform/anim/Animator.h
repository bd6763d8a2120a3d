#pragma once
// The headless animator: runs a controller's state machines per layer, fires
// the clips' events at their normalised times and records every call made to
// it so tests can read what the game asked for.
//
// Timing (AnimatorSystem, in the world's TweenPhase: after Update and routines,
// before LateUpdate):
// - Play and parameter changes made during Update are seen by that frame's
//   animator update. A played state becomes current in that update (time
//   advances in it too), so LateUpdate sees it at once and Update and routines
//   see it from the next frame on.
// - Each update advances every layer by deltaTime (or unscaledDeltaTime) x
//   animator speed x state speed x speed parameter, then evaluates the
//   layer's transitions (any-state ones first); the first that holds fires,
//   consumes its triggers and enters its target at time 0. One transition per
//   layer per update. Triggers nobody consumes stay set.
// - Normalised time keeps growing past 1 (loops count whole passes; a
//   non-looping state stays past its end). Going backwards it stops at 0 when
//   the state does not loop.
// - Events fire once per pass when time reaches them: those at the entry time
//   when a state is entered (time 0 included), those in (previous, current]
//   while advancing, both 1.0 of one pass and 0 of the next at a loop. Layers
//   of weight 0 advance but fire nothing. Layer 0 always weighs 1.
// - A disabled animator keeps its state and does not advance. Deactivating its
//   object resets states and parameters to the defaults unless
//   keepAnimatorStateOnDisable. Calls on an animator whose object is inactive
//   log a warning and change nothing.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string name;
  std::string layerName;
  float normalizedTime = 0;
  float length = 0;           // clip length / |speed|; infinite at speed 0
  float speed = 0;            // state speed x speed parameter (not the animator's speed)
  float speedMultiplier = 1;  // the speed parameter's value, 1 without one
  bool loop = false;

  // The state's own name or "Layer.State".
  bool IsName(std::string_view stateName) const;
};

enum class AnimatorCallKind { SetTrigger, ResetTrigger, SetBool, SetFloat, SetInteger, Play };

struct AnimatorCall {
  AnimatorCallKind kind;
  std::string name;     // parameter or state
  double value = 0;     // bool as 0/1; Play: the normalised start time
  int layer = 0;        // Play only
  bool applied = true;  // false when the animator refused it (unknown name, inactive object)
};

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;

  Animator() = default;
  explicit Animator(std::shared_ptr<AnimatorController> controller)
      : runtimeAnimatorController(std::move(controller)) {}

  // Unknown names and mismatched types log a warning and do nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;  // a trigger reads as set or not
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  // The controller's parameters with their defaults; empty without a controller.
  const std::vector<AnimatorControllerParameter>& parameters() const;

  // Becomes current in the next animator update (see the timing above).
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool HasState(int layer, std::string_view stateName) const;

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  // Back to the default states and parameter values, pending plays dropped.
  void Rebind();

  // --- the recorder: every setter and Play call in order (the last 1024) ---
  const std::deque<AnimatorCall>& Calls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }
  int CountCalls(AnimatorCallKind kind, std::string_view name) const;
  bool WasTriggerSet(std::string_view name) const { return CountCalls(AnimatorCallKind::SetTrigger, name) > 0; }
  bool WasPlayed(std::string_view state) const { return CountCalls(AnimatorCallKind::Play, state) > 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int state = -1;
    double time = 0;
    bool entryPending = true;  // the entry events of the state have not fired yet
    float weight = 1;
    struct PlayRequest {
      int state;
      double time;
    };
    std::optional<PlayRequest> play;
  };
  using Compiled = AnimatorControllerCompiled;

  // Binds (again) when the controller or its snapshot changed; false without one.
  bool Sync() const;
  void ResetRuntime() const;
  bool Usable(std::string_view what) const;
  int Param(std::string_view name, AnimatorControllerParameterType type, const char* call,
            bool triggerReadsAsBool = false) const;
  void Record(AnimatorCallKind kind, std::string_view name, double value, bool applied, int layer = 0);
  double StateRate(const Compiled::State& state) const;

  // The system's step; dt is already chosen by update mode.
  void Advance(float dt);
  // False when the animator was reset, rebound or deactivated by a receiver.
  bool AdvanceLayer(std::size_t layer, double dt, unsigned generation);
  bool Fire(std::size_t layer, double from, double to, bool includeFrom, unsigned generation);
  bool TransitionHolds(const Compiled::Transition& t, const Compiled::State& state, double prev, double cur) const;

  mutable std::shared_ptr<const Compiled> _compiled;
  mutable std::vector<Value> _values;
  mutable std::vector<LayerRun> _layers;
  mutable unsigned _generation = 0;
  std::deque<AnimatorCall> _calls;
};

}  // namespace engine
