#pragma once
// Console commands without run-time reflection: a static member becomes a
// command through a registration written next to it, carrying the label and
// group its console mark would carry:
//
//   IN_GAME_CONSOLE_BIND_METHOD(&Debugging::SetCloudLogLevel, "Cloud Log Level", "ANALYTICS DEBUGGING",
//                               Arg("logLevel"));
//   IN_GAME_CONSOLE_BIND_PROPERTY(&Config::StopAfterAnyException, &Config::SetStopAfterAnyException,
//                                 "Stop Tracking After An Exception", "In Game Console");
//   IN_GAME_CONSOLE_BIND_FIELD(&Tuning::_speed, "Speed", "TUNING");
//
// A method names each of its parameters (C++ keeps no names) and may give a
// default. Registrations run during static initialisation and form the
// registry that the commands panel scans on its own thread; a member may be
// registered more than once. A static library drops object files nothing
// refers to, so a file of registrations also says IN_GAME_CONSOLE_COMMANDS_UNIT
// and its library keeps it (clinic_keep_console_commands in cmake/clinic.cmake).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "debug_console/bind/ConsoleValue.h"

namespace com::Quorvane::InGameConsole {

enum class BindingKind { Method, Property, Field };

struct ParameterInfo {
  std::string name;  // empty: no name cell
  TypeInfo type;
  std::optional<Value> defaultValue;
};

// The marked member, type-erased. Arguments and values are of the member's own types
// (the editors build them from TypeInfo), so the calls below never convert.
struct Binding {
  BindingKind kind = BindingKind::Method;
  std::string memberName;  // for log lines
  // Method: parameters in order, and the call (its result discarded by the panel).
  std::vector<ParameterInfo> parameters;
  std::function<void(std::span<const Value>)> invoke;
  // Property: either accessor may be missing. Field: both are set.
  TypeInfo valueType;
  std::function<Value()> get;
  std::function<void(const Value&)> set;
};

// One mark on one member.
struct CommandRegistration {
  std::string label;
  std::string group;
  std::shared_ptr<const Binding> binding;
};

// A parameter's name and optional default, in the order of the method's parameters.
struct Arg {
  explicit Arg(std::string name) : name(std::move(name)) {}
  template <typename T>
  Arg(std::string name, T defaultValue) : name(std::move(name)), defaultValue(ToValue(defaultValue)) {}
  std::string name;
  std::optional<Value> defaultValue;
};

class ConsoleCommandRegistry {
 public:
  // Returns a value so that a registration can initialise a namespace-scope constant.
  static int Register(CommandRegistration registration);
  // Every registration so far, in the order made. Safe from any thread.
  static std::vector<CommandRegistration> Snapshot();
};

namespace detail {

template <typename F>
struct FunctionTraits;
template <typename R, typename... A>
struct FunctionTraits<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<std::remove_cvref_t<A>...>;
  static constexpr std::size_t arity = sizeof...(A);
};
template <typename R, typename... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};

template <auto Fn, typename Tuple, std::size_t... I>
void CallWith([[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
  Fn(FromValue<std::tuple_element_t<I, Tuple>>(args[I])...);
}

template <typename Tuple, std::size_t... I>
std::vector<ParameterInfo> ParametersOf([[maybe_unused]] std::span<const Arg> args, std::index_sequence<I...>) {
  return {ParameterInfo{args[I].name, TypeOf<std::tuple_element_t<I, Tuple>>(), args[I].defaultValue}...};
}

}  // namespace detail

// A static function (or a free one). The Arg list names its parameters.
template <auto Fn, typename... A>
int BindMethod(std::string_view memberName, std::string_view label, std::string_view group, A... args) {
  using Traits = detail::FunctionTraits<decltype(Fn)>;
  static_assert(sizeof...(A) == Traits::arity, "name every parameter of a console method with an Arg");
  const Arg named[] = {Arg(args)..., Arg("")};
  auto binding = std::make_shared<Binding>();
  binding->kind = BindingKind::Method;
  binding->memberName = memberName;
  binding->parameters = detail::ParametersOf<typename Traits::Args>(std::span<const Arg>(named, Traits::arity),
                                                                    std::make_index_sequence<Traits::arity>{});
  binding->invoke = [](std::span<const Value> values) {
    detail::CallWith<Fn, typename Traits::Args>(values, std::make_index_sequence<Traits::arity>{});
  };
  return ConsoleCommandRegistry::Register({std::string(label), std::string(group), std::move(binding)});
}

// A static property: a getter `T()` and a setter `void(T)`; either may be nullptr.
template <auto Getter, auto Setter>
int BindProperty(std::string_view memberName, std::string_view label, std::string_view group) {
  auto binding = std::make_shared<Binding>();
  binding->kind = BindingKind::Property;
  binding->memberName = memberName;
  if constexpr (!std::is_same_v<decltype(Getter), std::nullptr_t>) {
    using T = std::remove_cvref_t<typename detail::FunctionTraits<decltype(Getter)>::Result>;
    binding->valueType = TypeOf<T>();
    binding->get = [] { return ToValue(Getter()); };
  }
  if constexpr (!std::is_same_v<decltype(Setter), std::nullptr_t>) {
    using T = std::tuple_element_t<0, typename detail::FunctionTraits<decltype(Setter)>::Args>;
    binding->valueType = TypeOf<T>();
    binding->parameters = {ParameterInfo{"value", TypeOf<T>(), std::nullopt}};
    binding->set = [](const Value& v) { Setter(FromValue<T>(v)); };
  }
  return ConsoleCommandRegistry::Register({std::string(label), std::string(group), std::move(binding)});
}

// A static data member (or any variable of static storage).
template <auto* Field>
int BindField(std::string_view memberName, std::string_view label, std::string_view group) {
  using T = std::remove_cvref_t<decltype(*Field)>;
  auto binding = std::make_shared<Binding>();
  binding->kind = BindingKind::Field;
  binding->memberName = memberName;
  binding->valueType = TypeOf<T>();
  binding->get = [] { return ToValue(*Field); };
  binding->set = [](const Value& v) { *Field = FromValue<T>(v); };
  return ConsoleCommandRegistry::Register({std::string(label), std::string(group), std::move(binding)});
}

}  // namespace com::Quorvane::InGameConsole

#define IN_GAME_CONSOLE_CONCAT_(a, b) a##b
#define IN_GAME_CONSOLE_CONCAT(a, b) IN_GAME_CONSOLE_CONCAT_(a, b)
#define IN_GAME_CONSOLE_BIND_METHOD(fn, label, group, ...)                                    \
  [[maybe_unused]] static const int IN_GAME_CONSOLE_CONCAT(inGameConsoleBinding_, __LINE__) = \
      ::com::Quorvane::InGameConsole::BindMethod<fn>(#fn, label, group __VA_OPT__(, ) __VA_ARGS__)
#define IN_GAME_CONSOLE_BIND_PROPERTY(getter, setter, label, group)                           \
  [[maybe_unused]] static const int IN_GAME_CONSOLE_CONCAT(inGameConsoleBinding_, __LINE__) = \
      ::com::Quorvane::InGameConsole::BindProperty<getter, setter>(#getter, label, group)
#define IN_GAME_CONSOLE_BIND_FIELD(field, label, group)                                       \
  [[maybe_unused]] static const int IN_GAME_CONSOLE_CONCAT(inGameConsoleBinding_, __LINE__) = \
      ::com::Quorvane::InGameConsole::BindField<field>(#field, label, group)
// The symbol that keeps a file of registrations in the link.
#define IN_GAME_CONSOLE_COMMANDS_UNIT(name) extern "C" const int InGameConsoleCommands_##name = 1
