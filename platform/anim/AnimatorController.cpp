/*
 * Collects a controller's parameters, clips and layers through chainable builder calls, and turns
 * them on demand into a snapshot in which names are replaced by indices. The builder calls report
 * each edit through Changed, while Compiled caches its result and hands out the same shared
 * snapshot as long as the cache stands. Mistakes in the data are logged and then dropped or
 * replaced by a default, so the animator can index the result without checking names or types
 * again.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine {

std::string_view ParameterTypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float:
      return "float";
    case AnimatorControllerParameterType::Int:
      return "int";
    case AnimatorControllerParameterType::Bool:
      return "bool";
    case AnimatorControllerParameterType::Trigger:
      return "trigger";
  }
  // Reached only by a value outside the enum; the text is meant for log messages.
  return "float";
}

AnimatorController& AnimatorController::AddTrigger(std::string parameter) {
  parameters.push_back({std::move(parameter), AnimatorControllerParameterType::Trigger});
  Changed();
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string parameter, bool defaultValue) {
  // The fields are filled by position: the two zeros are the float and int defaults that stand
  // before the bool one.
  parameters.push_back({std::move(parameter), AnimatorControllerParameterType::Bool, 0, 0, defaultValue});
  Changed();
  return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string parameter, float defaultValue) {
  parameters.push_back({std::move(parameter), AnimatorControllerParameterType::Float, defaultValue});
  Changed();
  return *this;
}

AnimatorController& AnimatorController::AddInt(std::string parameter, int defaultValue) {
  parameters.push_back({std::move(parameter), AnimatorControllerParameterType::Int, 0, defaultValue});
  Changed();
  return *this;
}

AnimatorController& AnimatorController::AddClip(AnimationClip clip) {
  animationClips.push_back(std::move(clip));
  Changed();
  return *this;
}

AnimatorController& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
  layers.push_back({std::move(layerName), defaultWeight, {}, {}, {}});
  Changed();
  return *this;
}

// Layer 0 is created on first use, so a simple controller needs no AddLayer call. Other indices
// must exist already. The pointer leads into the vector and holds only until a layer is added.
AnimatorControllerLayer* AnimatorController::Layer(int index, const char* what) {
  if (index == 0 && layers.empty()) layers.push_back({"Base Layer", 1, {}, {}, {}});
  if (index < 0 || index >= static_cast<int>(layers.size())) {
    Debug::LogErrorFormat("Animator controller '{}': {} for layer {}, which does not exist; ignored.", name, what,
                          index);
    return nullptr;
  }
  return &layers[static_cast<std::size_t>(index)];
}

AnimatorController& AnimatorController::AddState(AnimatorState state, int layer) {
  // A missing layer is logged inside Layer and the state is discarded; the chain of calls goes on.
  if (auto* l = Layer(layer, "a state")) l->states.push_back(std::move(state));
  Changed();
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string state, int layer) {
  if (auto* l = Layer(layer, "a default state")) l->defaultState = std::move(state);
  Changed();
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorStateTransition transition, int layer) {
  if (auto* l = Layer(layer, "a transition")) l->transitions.push_back(std::move(transition));
  Changed();
  return *this;
}

// The first clip of that name wins. The pointer leads into animationClips, so adding a clip may
// invalidate it.
const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
  for (const auto& c : animationClips)
    if (c.name == clipName) return &c;
  return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (const auto& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

// Also used while the snapshot is being built, where it sees only the parameters added so far;
// that is how duplicates are found.
int AnimatorControllerCompiled::FindParam(std::string_view paramName) const {
  for (std::size_t i = 0; i < params.size(); ++i)
    if (params[i].name == paramName) return static_cast<int>(i);
  return -1;
}

int AnimatorControllerCompiled::FindState(int layer, std::string_view stateName) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Keeps conditions in line with the value the animator reads for them: If and IfNot read the bool,
// Equals and NotEqual the int, Greater and Less the int or float. A trigger can be asked only
// whether it is set.
bool ModeFits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If:
      return type == Type::Trigger || type == Type::Bool;
    case Mode::IfNot:
      return type == Type::Bool;
    case Mode::Greater:
    case Mode::Less:
      return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
      return type == Type::Int;
  }
  return false;
}

}  // namespace

// Parameters are compiled first because states and conditions refer to them by index. Problems are
// logged while building, so a cached snapshot does not repeat them.
std::shared_ptr<const AnimatorControllerCompiled> AnimatorController::Compiled() const {
  if (_compiled) return _compiled;
  auto out = std::make_shared<AnimatorControllerCompiled>();
  out->name = name;
  const auto problem = [this](const std::string& text) {
    Debug::LogErrorFormat("Animator controller '{}': {}", name, text);
  };

  for (const auto& p : parameters) {
    if (out->FindParam(p.name) >= 0) {
      problem(fmt::format("parameter '{}' is declared twice; the first one is used.", p.name));
      continue;
    }
    out->params.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }

  for (std::size_t li = 0; li < layers.size(); ++li) {
    const AnimatorControllerLayer& src = layers[li];
    // Default state -1 remains for a layer without states, and the animator skips such a layer.
    AnimatorControllerCompiled::Layer layer{src.name, std::clamp(src.defaultWeight, 0.0f, 1.0f), {}, {}, -1};
    for (const AnimatorState& s : src.states) {
      // A state without a usable clip keeps these values: a 1 s length, no events and no speed
      // parameter.
      AnimatorControllerCompiled::State state{s.name, s.clip, 1.0f, s.speed, -1, s.loop, {}};
      if (!s.clip.empty()) {
        if (const AnimationClip* clip = FindClip(s.clip)) {
          // A zero-length clip would make normalised time infinite.
          state.clipLength = std::max(clip->length, 0.001f);
          state.events = clip->events;
          // Clamped before sorting, so that the order matches the times used: events at 1.2 and
          // 1.0 both end up at 1.0. The stable sort then keeps them in the order they were added.
          for (auto& e : state.events) e.time = std::clamp(e.time, 0.0f, 1.0f);
          std::stable_sort(state.events.begin(), state.events.end(),
                           [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        } else {
          problem(fmt::format("state '{}' plays clip '{}', which does not exist; it runs as a 1 s empty state.", s.name,
                              s.clip));
        }
      }
      if (!s.speedParameter.empty()) {
        const int p = out->FindParam(s.speedParameter);
        // The type check lets the animator read the float value directly when it works out a
        // state's speed.
        if (p >= 0 && out->params[static_cast<std::size_t>(p)].type == Type::Float)
          state.speedParameter = p;
        else
          problem(fmt::format("state '{}' takes its speed from '{}', which is not a float parameter; ignored.", s.name,
                              s.speedParameter));
      }
      layer.states.push_back(std::move(state));
    }
    // Defined after all states of the layer are in, so a transition may name a state that was
    // added after it.
    const auto findState = [&](std::string_view n) -> int {
      for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == n) return static_cast<int>(i);
      return -1;
    };
    if (!layer.states.empty()) {
      // Without a named default the first state is taken; an unknown name ends up there too, after
      // a log entry.
      layer.defaultState = src.defaultState.empty() ? 0 : findState(src.defaultState);
      if (layer.defaultState < 0) {
        problem(fmt::format("default state '{}' of layer '{}' does not exist; the first state is used.",
                            src.defaultState, src.name));
        layer.defaultState = 0;
      }
    }
    std::vector<AnimatorControllerCompiled::Transition> anyState, own;
    for (const AnimatorStateTransition& t : src.transitions) {
      // A source of -1 stands for any state, so an unknown source name has to drop the transition,
      // or it would apply everywhere.
      AnimatorControllerCompiled::Transition ct{-1, findState(t.to), {}, t.exitTime, t.canTransitionToSelf};
      const std::string label = fmt::format("transition '{}' -> '{}'", t.from.empty() ? "any state" : t.from, t.to);
      bool ok = true;
      if (!t.from.empty()) {
        ct.from = findState(t.from);
        if (ct.from < 0) {
          problem(label + ": the source state does not exist; dropped.");
          ok = false;
        }
      }
      if (ct.to < 0) {
        problem(label + ": the target state does not exist; dropped.");
        ok = false;
      }
      // The loop goes on after a bad condition so that each problem is logged. The whole
      // transition is then dropped, since without that condition it could fire too easily.
      for (const AnimatorCondition& c : t.conditions) {
        const int p = out->FindParam(c.parameter);
        if (p < 0) {
          problem(fmt::format("{}: condition on '{}', which does not exist; dropped.", label, c.parameter));
          ok = false;
        } else if (!ModeFits(c.mode, out->params[static_cast<std::size_t>(p)].type)) {
          problem(fmt::format("{}: the condition does not fit the {} parameter '{}'; dropped.", label,
                              ParameterTypeName(out->params[static_cast<std::size_t>(p)].type), c.parameter));
          ok = false;
        } else {
          ct.conditions.push_back({p, c.mode, c.threshold});
        }
      }
      if (!ok) continue;
      (ct.from < 0 ? anyState : own).push_back(std::move(ct));
    }
    // Any-state transitions come first, each group in its added order: A to B, any to C, A to D
    // becomes any to C, A to B, A to D. The animator takes the first that holds, so this order is
    // the priority.
    layer.transitions = std::move(anyState);
    layer.transitions.insert(layer.transitions.end(), own.begin(), own.end());
    out->layers.push_back(std::move(layer));
  }
  // Stored only when complete. As long as the same pointer is returned, the animator's Sync sees
  // no change and keeps its running state.
  _compiled = std::move(out);
  return _compiled;
}

}  // namespace engine
