/*
 * Runs a controller's compiled snapshot: setters write parameter values and Play leaves a request,
 * and the next Advance acts on both, layer by layer. A layer's step takes the request, moves
 * normalised time, fires the events it passed and then tries the transitions. Sync binds the
 * snapshot on demand, since the stored parameter, layer and state indices are valid for that one
 * snapshot only. Event receivers can call back into the animator in mid-step, so a reset raises
 * _generation and the running step stops when its own copy no longer matches.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimatorSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;
constexpr std::size_t kMaxRecordedCalls = 1024;
// Normalised times are sums of float steps: an event sitting exactly on a
// frame boundary must fire on that frame, and only once.
constexpr double kEventEpsilon = 1e-7;
// A huge step through a tiny looping clip fires at most this many passes.
constexpr double kMaxPassesPerUpdate = 1000;

}  // namespace

// A default info has an empty name and matches nothing. The length test comes first so that the
// index of the dot is in range: "Base Layer.Idle" has 10 + 1 + 4 = 15 characters.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  if (name.empty()) return false;
  if (stateName == name) return true;
  return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
         stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

// --- binding ---

bool Animator::Sync() const {
  // Losing the controller drops the runtime once and raises the generation, so an update that is
  // under way stops before it indexes the emptied vectors.
  if (!runtimeAnimatorController) {
    if (_compiled) {
      _compiled.reset();
      _values.clear();
      _layers.clear();
      ++_generation;
    }
    return false;
  }
  auto compiled = runtimeAnimatorController->Compiled();
  // Comparing pointers is enough to notice a change. A different snapshot may order parameters and
  // states differently, so values and layers start again from the defaults.
  if (compiled != _compiled) {
    _compiled = std::move(compiled);
    ResetRuntime();
  }
  return true;
}

// Const, with mutable members, because getters can trigger the first binding through Sync. Fresh
// LayerRun entries have time 0, no play request and entryPending set, so the default state's entry
// events fire on the next advance.
void Animator::ResetRuntime() const {
  ++_generation;
  if (!_compiled) return;
  _values.assign(_compiled->params.size(), {});
  for (std::size_t i = 0; i < _values.size(); ++i) {
    const auto& p = _compiled->params[i];
    _values[i] = {p.defaultFloat, p.defaultInt, p.type == Type::Bool && p.defaultBool};
  }
  _layers.assign(_compiled->layers.size(), {});
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    _layers[i].state = _compiled->layers[i].defaultState;
    // Layer 0 ignores its default weight, in line with SetLayerWeight, which refuses to change it.
    _layers[i].weight = i == 0 ? 1.0f : _compiled->layers[i].defaultWeight;
  }
}

void Animator::Rebind() {
  if (Sync()) ResetRuntime();
}

// Guards the calls that change something; getters skip it and can still read an inactive object.
// It tests the object, not the component, so a disabled animator on an active object still accepts
// calls.
bool Animator::Usable(std::string_view what) const {
  if (!gameObject().activeInHierarchy()) {
    Debug::LogWarningFormat("Animator on '{}': {} ignored, the object is inactive.", name(), what);
    return false;
  }
  if (!Sync()) {
    Debug::LogWarningFormat("Animator on '{}': {} ignored, it has no controller.", name(), what);
    return false;
  }
  return true;
}

// Returns an index into _values, or -1 after logging the reason. Getters come here without Usable,
// so it has to bind by itself. Only GetBool lets a trigger pass as a bool.
int Animator::Param(std::string_view param, Type type, const char* call, bool triggerReadsAsBool) const {
  if (!Sync()) {
    Debug::LogWarningFormat("Animator on '{}': {}('{}') ignored, it has no controller.", name(), call, param);
    return -1;
  }
  const int index = _compiled->FindParam(param);
  if (index < 0) {
    Debug::LogWarningFormat("Animator on '{}': parameter '{}' does not exist.", name(), param);
    return -1;
  }
  const Type actual = _compiled->params[static_cast<std::size_t>(index)].type;
  const bool fits = actual == type || (triggerReadsAsBool && actual == Type::Trigger);
  if (!fits) {
    Debug::LogWarningFormat("Animator on '{}': {}('{}') ignored, the parameter is a {}.", name(), call, param,
                            ParameterTypeName(actual));
    return -1;
  }
  return index;
}

void Animator::Record(AnimatorCallKind kind, std::string_view callName, double value, bool applied, int layer) {
  // The oldest entry makes room for the new one, so CountCalls and the helpers built on it know
  // only the calls still held.
  if (_calls.size() >= kMaxRecordedCalls) _calls.pop_front();
  _calls.push_back({kind, std::string(callName), value, layer, applied});
}

int Animator::CountCalls(AnimatorCallKind kind, std::string_view callName) const {
  return static_cast<int>(std::count_if(_calls.begin(), _calls.end(),
                                        [&](const AnimatorCall& c) { return c.kind == kind && c.name == callName; }));
}

// --- parameters ---

void Animator::SetTrigger(std::string_view param) {
  // A trigger is a flag, not a counter: setting it twice before a transition consumes it still
  // gives one transition. Refused calls are recorded too, with applied false.
  int p = Usable("SetTrigger") ? Param(param, Type::Trigger, "SetTrigger") : -1;
  if (p >= 0) _values[static_cast<std::size_t>(p)].b = true;
  Record(AnimatorCallKind::SetTrigger, param, 1, p >= 0);
}

void Animator::ResetTrigger(std::string_view param) {
  int p = Usable("ResetTrigger") ? Param(param, Type::Trigger, "ResetTrigger") : -1;
  if (p >= 0) _values[static_cast<std::size_t>(p)].b = false;
  Record(AnimatorCallKind::ResetTrigger, param, 0, p >= 0);
}

void Animator::SetBool(std::string_view param, bool value) {
  int p = Usable("SetBool") ? Param(param, Type::Bool, "SetBool") : -1;
  if (p >= 0) _values[static_cast<std::size_t>(p)].b = value;
  Record(AnimatorCallKind::SetBool, param, value ? 1 : 0, p >= 0);
}

void Animator::SetFloat(std::string_view param, float value) {
  int p = Usable("SetFloat") ? Param(param, Type::Float, "SetFloat") : -1;
  if (p >= 0) _values[static_cast<std::size_t>(p)].f = value;
  Record(AnimatorCallKind::SetFloat, param, value, p >= 0);
}

void Animator::SetInteger(std::string_view param, int value) {
  int p = Usable("SetInteger") ? Param(param, Type::Int, "SetInteger") : -1;
  if (p >= 0) _values[static_cast<std::size_t>(p)].i = value;
  Record(AnimatorCallKind::SetInteger, param, value, p >= 0);
}

bool Animator::GetBool(std::string_view param) const {
  const int p = Param(param, Type::Bool, "GetBool", true);
  return p >= 0 && _values[static_cast<std::size_t>(p)].b;
}

float Animator::GetFloat(std::string_view param) const {
  const int p = Param(param, Type::Float, "GetFloat");
  return p >= 0 ? _values[static_cast<std::size_t>(p)].f : 0.0f;
}

int Animator::GetInteger(std::string_view param) const {
  const int p = Param(param, Type::Int, "GetInteger");
  return p >= 0 ? _values[static_cast<std::size_t>(p)].i : 0;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  // The static empty list lets the method return a reference when there is no controller.
  static const std::vector<AnimatorControllerParameter> kNone;
  return runtimeAnimatorController ? runtimeAnimatorController->parameters : kNone;
}

// --- states and layers ---

namespace {

// A state by its own name or by "Layer.State".
int FindStateByAnyName(const AnimatorControllerCompiled& c, int layer, std::string_view stateName) {
  // The plain name is tried first, so a state whose own name looks like "Layer.State" is found as
  // it stands. Otherwise "Base Layer.Idle" is searched again as "Idle".
  int s = c.FindState(layer, stateName);
  if (s >= 0 || layer < 0 || layer >= static_cast<int>(c.layers.size())) return s;
  const std::string& layerName = c.layers[static_cast<std::size_t>(layer)].name;
  if (stateName.size() > layerName.size() + 1 && stateName.starts_with(layerName) && stateName[layerName.size()] == '.')
    s = c.FindState(layer, stateName.substr(layerName.size() + 1));
  return s;
}

}  // namespace

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  bool applied = false;
  if (Usable("Play")) {
    if (layer < 0 || layer >= layerCount()) {
      Debug::LogWarningFormat("Animator on '{}': layer {} does not exist; Play('{}') ignored.", name(), layer,
                              stateName);
    } else if (const int s = FindStateByAnyName(*_compiled, layer, stateName); s < 0) {
      Debug::LogWarningFormat("Animator on '{}': state '{}' could not be found on layer {}.", name(), stateName, layer);
    } else {
      // Only a request is stored. A second Play on the same layer before the next update replaces
      // the first, and state queries go on reporting the old state until then.
      _layers[static_cast<std::size_t>(layer)].play = LayerRun::PlayRequest{s, normalizedTime};
      applied = true;
    }
  }
  Record(AnimatorCallKind::Play, stateName, normalizedTime, applied, layer);
}

bool Animator::HasState(int layer, std::string_view stateName) const {
  return Sync() && FindStateByAnyName(*_compiled, layer, stateName) >= 0;
}

// A state speed of 2 with a speed parameter of 0.5 gives 1. Either factor may be negative, which
// plays the state backwards. The animator's own speed is applied later, in AdvanceLayer.
double Animator::StateRate(const Compiled::State& state) const {
  const double multiplier = state.speedParameter >= 0 ? _values[static_cast<std::size_t>(state.speedParameter)].f : 1.0;
  return state.speed * multiplier;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!Sync()) return info;
  // A bad layer, or one without states, yields an info with an empty state name, which IsName
  // rejects.
  if (layer < 0 || layer >= layerCount()) {
    Debug::LogWarningFormat("Animator on '{}': layer {} does not exist.", name(), layer);
    return info;
  }
  const auto& l = _compiled->layers[static_cast<std::size_t>(layer)];
  const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
  info.layerName = l.name;
  if (run.state < 0) return info;
  const auto& s = l.states[static_cast<std::size_t>(run.state)];
  info.name = s.name;
  info.normalizedTime = static_cast<float>(run.time);
  info.speedMultiplier = s.speedParameter >= 0 ? _values[static_cast<std::size_t>(s.speedParameter)].f : 1.0f;
  info.speed = static_cast<float>(StateRate(s));
  // The length is a duration, so the sign of the speed is dropped: a 2 s clip at speed -0.5 lasts
  // 4 s. Speed 0 is handled apart to avoid the division.
  info.length = info.speed == 0 ? std::numeric_limits<float>::infinity() : s.clipLength / std::fabs(info.speed);
  info.loop = s.loop;
  return info;
}

int Animator::layerCount() const { return Sync() ? static_cast<int>(_compiled->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return _compiled->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (_compiled->layers[static_cast<std::size_t>(i)].name == layerName) return i;
  return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!Usable("SetLayerWeight")) return;
  if (layer < 0 || layer >= layerCount()) {
    Debug::LogWarningFormat("Animator on '{}': layer {} does not exist.", name(), layer);
    return;
  }
  if (layer == 0) return;  // the base layer always weighs 1
  _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) {
    Debug::LogWarningFormat("Animator on '{}': layer {} does not exist.", name(), layer);
    return 0;
  }
  return _layers[static_cast<std::size_t>(layer)].weight;
}

// --- lifecycle ---

void Animator::OnEnable() { world().Get<AnimatorSystem>().Add(*this); }

void Animator::OnDisable() {
  if (auto* system = world().TryGet<AnimatorSystem>()) system->Remove(*this);
  // Disabling just the component leaves the object active and keeps the state. Only deactivating
  // the object resets it, unless the keep flag is set.
  if (!gameObject().activeInHierarchy() && !keepAnimatorStateOnDisable && _compiled) ResetRuntime();
}

// --- the update ---

void Animator::Advance(float dt) {
  if (!Sync()) return;
  const Weak<Animator> self(this);
  // Taken after Sync, which may itself raise the generation by binding. The loop tests self before
  // it reads _layers, because a receiver may have destroyed the animator.
  const unsigned generation = _generation;
  for (std::size_t layer = 0; self && layer < _layers.size(); ++layer)
    if (!AdvanceLayer(layer, dt, generation)) return;
}

bool Animator::AdvanceLayer(std::size_t layer, double dt, unsigned generation) {
  // Receivers may rebind, reset or deactivate this animator (or destroy it
  // through a scene unload); Fire reports that and nothing here is touched after.
  const std::shared_ptr<const Compiled> compiled = _compiled;
  const auto& layerData = compiled->layers[layer];
  {
    LayerRun& run = _layers[layer];
    // The request is taken before time advances, so the played state already receives this frame's
    // step. Playing the state that is already current restarts it and fires its entry events
    // again.
    if (run.play) {
      run.state = run.play->state;
      run.time = run.play->time;
      run.entryPending = true;
      run.play.reset();
    }
    if (run.state < 0) return true;
    if (!layerData.states[static_cast<std::size_t>(run.state)].loop && run.time < 0) run.time = 0;
    if (run.entryPending) {
      // Cleared before firing, so that entry events are delivered once. A Play made by a receiver
      // here only stores a new request, which waits for the next update.
      run.entryPending = false;
      if (!Fire(layer, run.time, run.time, true, generation)) return false;
    }
  }

  LayerRun& run = _layers[layer];
  const auto& state = layerData.states[static_cast<std::size_t>(run.state)];
  // Passes per second: with speeds of 1, a speed parameter of 2 and a 0.5 s clip the rate is 4, so
  // a step of 0.1 s adds 0.4. The compiled clip length is at least 0.001, so the division is
  // defined.
  const double rate = StateRate(state) * speed / state.clipLength;
  const double prev = run.time;
  double cur = prev + dt * rate;
  // A non-looping state played backwards stops at the start: from 0.1 a step of -0.3 lands on 0,
  // not on -0.2.
  if (!state.loop && rate < 0 && cur < 0) cur = std::min(prev, 0.0);
  run.time = cur;
  if (cur != prev && !Fire(layer, prev, cur, false, generation)) return false;

  LayerRun& after = _layers[layer];
  // Parameters changed by a receiver during the events above are already seen here. The list has
  // any-state transitions first, and the first one that holds ends the search.
  for (const auto& t : layerData.transitions) {
    if (t.from >= 0 && t.from != after.state) continue;
    if (t.from < 0 && !t.canTransitionToSelf && t.to == after.state) continue;
    if (!TransitionHolds(t, state, prev, cur)) continue;
    // Only the triggers of the transition being taken are cleared; those of transitions that
    // failed or were not reached stay set.
    for (const auto& c : t.conditions)
      if (compiled->params[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
        _values[static_cast<std::size_t>(c.parameter)].b = false;
    after.state = t.to;
    // The target starts at exactly 0; the part of the step that lay beyond the exit point is not
    // carried over. Its entry events fire right below, hence the cleared entryPending.
    after.time = 0;
    after.entryPending = false;
    return Fire(layer, 0, 0, true, generation);
  }
  return true;
}

// All conditions must hold, and then the exit time if there is one. A transition with neither
// holds at once.
bool Animator::TransitionHolds(const Compiled::Transition& t, const Compiled::State& state, double prev,
                               double cur) const {
  for (const auto& c : t.conditions) {
    const Value& v = _values[static_cast<std::size_t>(c.parameter)];
    const Type type = _compiled->params[static_cast<std::size_t>(c.parameter)].type;
    const double value = type == Type::Int ? static_cast<double>(v.i) : static_cast<double>(v.f);
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = value > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = value < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // Reads the int value directly, as compiling accepts Equals and NotEqual for int
        // parameters only. The float threshold is rounded, so 2.6 compares as 3.
        holds = v.i == static_cast<int>(std::lround(c.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        holds = v.i != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!holds) return false;
  }
  if (!t.exitTime) return true;
  const double exit = *t.exitTime;
  // A looping state leaves at the exit time of whichever pass it is in.
  if (state.loop && exit < 1) return std::floor(cur - exit + kEventEpsilon) > std::floor(prev - exit + kEventEpsilon);
  // Here the time is compared as a running total, so the exit stays open once passed and a late
  // trigger can still use it. An exit of 2.5 on a loop means halfway through the third pass.
  return cur + kEventEpsilon >= exit;
}

// Delivers the events between two times; false tells the caller to stop without touching the
// animator again.
bool Animator::Fire(std::size_t layer, double from, double to, bool includeFrom, unsigned generation) {
  if (layer != 0 && _layers[layer].weight <= 0) return true;
  // Holding the snapshot keeps the state and its events alive even if a receiver swaps the
  // controller during delivery.
  const std::shared_ptr<const Compiled> compiled = _compiled;
  const auto& state = compiled->layers[layer].states[static_cast<std::size_t>(_layers[layer].state)];
  if (state.events.empty()) return true;

  const bool forward = to >= from;
  const double lo = forward ? from : to;
  const double hi = forward ? to : from;
  // The start is excluded and the end included, both shifted by the same epsilon. An event at 0.5
  // fires in the step from 0.3 to 0.5 and not again in the one from 0.5 to 0.7.
  const auto reached = [&](double at) {
    if (forward)
      return (includeFrom ? at >= from - kEventEpsilon : at > from + kEventEpsilon) && at <= to + kEventEpsilon;
    return (includeFrom ? at <= from + kEventEpsilon : at < from - kEventEpsilon) && at >= to - kEventEpsilon;
  };

  // A non-looping state has pass 0 alone, so its events cannot repeat as time grows past 1.
  double firstPass = 0, lastPass = 0;
  if (state.loop && includeFrom) {
    // Entering on a pass boundary starts that pass: the previous pass's end is not reached.
    firstPass = lastPass = forward ? std::floor(from + kEventEpsilon) : std::ceil(from - kEventEpsilon) - 1;
  } else if (state.loop) {
    // One pass is added on each side because an event at 1.0 lies on the next pass's start. From
    // 1.9 to 2.1 this tries passes 0 to 3, and reached() keeps the end of pass 1 and the start of
    // pass 2, both at 2.0.
    firstPass = std::floor(lo) - 1;
    lastPass = std::floor(hi) + 1;
    // When the step is too large, the passes nearest its end are kept, in whichever direction time
    // runs.
    if (lastPass - firstPass > kMaxPassesPerUpdate) {
      if (forward)
        firstPass = lastPass - kMaxPassesPerUpdate;
      else
        lastPass = firstPass + kMaxPassesPerUpdate;
    }
  }
  const Weak<Animator> self(this);
  const GameObject& object = gameObject();
  const auto deliver = [&](const AnimationEvent& e) {
    // A copy of weak references, because a receiver may add, remove or destroy components while
    // the loop runs. A destroyed one reads as null, and the cast turns that into a skip.
    std::vector<Weak<Component>> components;
    components.reserve(object.Components().size());
    for (const auto& c : object.Components()) components.emplace_back(c.get());
    bool handled = false;
    bool anyReceiver = false;
    for (const auto& weak : components) {
      Component* c = weak.Get();
      auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
      if (!receiver) continue;
      anyReceiver = true;
      // The call stands before the ||, so later receivers still get the event after one has
      // handled it.
      handled = receiver->OnAnimationEvent(e.functionName, e.arg) || handled;
      // Once the animator is destroyed nothing of it may be read, not even for the log below.
      if (!self) return false;
    }
    if (!handled)
      Debug::LogErrorFormat("Animation event '{}' of clip '{}' on '{}' has no {}.", e.functionName, state.clipName,
                            name(), anyReceiver ? "receiver that handles it" : "receiver");
    // A changed generation means that layer and state indices may be stale; a disabled animator
    // must not fire the remaining events either.
    return _generation == generation && IsActiveAndEnabled();
  };

  const std::size_t n = state.events.size();
  // Passes and events are walked in the direction of time, so backwards play delivers the later
  // events first.
  for (double pass = forward ? firstPass : lastPass; forward ? pass <= lastPass : pass >= firstPass;
       pass += forward ? 1 : -1) {
    for (std::size_t k = 0; k < n; ++k) {
      const AnimationEvent& e = state.events[forward ? k : n - 1 - k];
      if (!reached(pass + e.time)) continue;
      if (!deliver(e)) return false;
    }
  }
  return true;
}

}  // namespace engine
