#pragma once
// The shared data of an animator, built by code in templates: parameters,
// layers with their states and transitions, and clips with lengths and events.
// Animators read a compiled snapshot; the Add/Set builders refresh it, so edit
// through them or call Refresh() after editing the fields directly. Animators
// bound to the old snapshot start over on the new one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

std::string_view ParameterTypeName(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
  std::string name{};
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimationClip {
  std::string name{};
  float length = 1;  // seconds at speed 1
  std::vector<AnimationEvent> events{};

  AnimationClip& AddEvent(float normalizedTime, std::string function, AnimationEventArg arg = {}) {
    events.push_back({normalizedTime, std::move(function), std::move(arg)});
    return *this;
  }
};

// If: trigger set or bool true. IfNot: bool false. Greater/Less: float or int.
// Equals/NotEqual: int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter{};
  float threshold = 0;

  static AnimatorCondition Trigger(std::string name) { return {AnimatorConditionMode::If, std::move(name), 0}; }
  static AnimatorCondition Bool(std::string name, bool value) {
    return {value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, std::move(name), 0};
  }
  static AnimatorCondition Greater(std::string name, float threshold) {
    return {AnimatorConditionMode::Greater, std::move(name), threshold};
  }
  static AnimatorCondition Less(std::string name, float threshold) {
    return {AnimatorConditionMode::Less, std::move(name), threshold};
  }
  static AnimatorCondition Equals(std::string name, int value) {
    return {AnimatorConditionMode::Equals, std::move(name), static_cast<float>(value)};
  }
  static AnimatorCondition NotEqual(std::string name, int value) {
    return {AnimatorConditionMode::NotEqual, std::move(name), static_cast<float>(value)};
  }
};

struct AnimatorState {
  std::string name{};
  std::string clip{};  // empty: a state without motion, counted as 1 s long
  float speed = 1;
  std::string speedParameter{};  // float parameter multiplying the speed; empty for none
  bool loop = false;
};

struct AnimatorStateTransition {
  std::string from{};  // empty: from any state (checked before the current state's own)
  std::string to{};
  std::vector<AnimatorCondition> conditions{};
  std::optional<float> exitTime{};  // normalised time of the source state that must be reached
  bool canTransitionToSelf = true;  // for any-state transitions
};

struct AnimatorControllerLayer {
  std::string name{};
  float defaultWeight = 1;
  std::vector<AnimatorState> states{};
  std::vector<AnimatorStateTransition> transitions{};
  std::string defaultState{};  // empty: the first state
};

struct AnimatorControllerCompiled;

class AnimatorController {
 public:
  explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}

  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
  std::vector<AnimationClip> animationClips;

  AnimatorController& AddTrigger(std::string parameter);
  AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
  AnimatorController& AddFloat(std::string parameter, float defaultValue = 0);
  AnimatorController& AddInt(std::string parameter, int defaultValue = 0);
  AnimatorController& AddClip(AnimationClip clip);
  AnimatorController& AddLayer(std::string layerName, float defaultWeight = 1);
  // Layer 0 ("Base Layer") is created by the first state added to it.
  AnimatorController& AddState(AnimatorState state, int layer = 0);
  AnimatorController& SetDefaultState(std::string state, int layer = 0);
  AnimatorController& AddTransition(AnimatorStateTransition transition, int layer = 0);

  void Refresh() { _compiled.reset(); }

  const AnimationClip* FindClip(std::string_view clipName) const;
  const AnimatorControllerParameter* FindParameter(std::string_view parameterName) const;

  // The snapshot animators run on, built on first use. Dangling names (states,
  // clips, parameters) are logged once per snapshot and their transitions dropped.
  std::shared_ptr<const AnimatorControllerCompiled> Compiled() const;

 private:
  AnimatorControllerLayer* Layer(int index, const char* what);
  void Changed() { Refresh(); }
  mutable std::shared_ptr<const AnimatorControllerCompiled> _compiled;
};

// The resolved form: names turned into indices, events sorted by time.
struct AnimatorControllerCompiled {
  struct Param {
    std::string name;
    AnimatorControllerParameterType type;
    float defaultFloat;
    int defaultInt;
    bool defaultBool;
  };
  struct Condition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf;
  };
  struct State {
    std::string name;
    std::string clipName;
    float clipLength;  // seconds, at least a millisecond
    float speed;
    int speedParameter;  // -1: none
    bool loop;
    std::vector<AnimationEvent> events;
  };
  struct Layer {
    std::string name;
    float defaultWeight;
    std::vector<State> states;
    std::vector<Transition> transitions;  // any-state ones first
    int defaultState;                     // -1: the layer has no states
  };
  std::string name;
  std::vector<Param> params;
  std::vector<Layer> layers;

  int FindParam(std::string_view paramName) const;
  int FindState(int layer, std::string_view stateName) const;
};

}  // namespace engine
