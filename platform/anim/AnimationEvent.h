#pragma once
// Events placed on animation clips and the interface of the components that
// receive them: a clip names a function and an optional argument, and the
// animator offers it to every receiver on its object.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AnimationEventArg {
  std::optional<std::string> stringParameter{};
  std::optional<float> floatParameter{};
  std::optional<int> intParameter{};

  static AnimationEventArg String(std::string value) { return {std::move(value), std::nullopt, std::nullopt}; }
  static AnimationEventArg Float(float value) { return {std::nullopt, value, std::nullopt}; }
  static AnimationEventArg Int(int value) { return {std::nullopt, std::nullopt, value}; }
};

struct AnimationEvent {
  float time = 0;  // normalised time in the clip, 0..1
  std::string functionName{};
  AnimationEventArg arg{};
};

// Implemented by components that take animation events. Return true when the
// function name is one the component handles.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(std::string_view function, const AnimationEventArg& arg) = 0;
};

}  // namespace engine
