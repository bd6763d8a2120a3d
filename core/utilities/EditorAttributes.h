#pragma once
// Annotations the scene editor reads: a button that runs a method, a field shown only
// while a bool field has a given state, and an execution-order hint for a component.
// The game itself never acts on them.
#include <string>
#include <utility>

namespace MiniGameSystem::Utilities::Attributes {

class InspectorButtonAttribute {
 public:
  InspectorButtonAttribute(std::string methodName, bool useAsValue = false, std::string customName = "")
      : MethodName(std::move(methodName)), UseAsValue(useAsValue), Name(std::move(customName)) {}

  std::string MethodName;
  bool UseAsValue;
  std::string Name;
};

class ConditionalShowInInspectorAttribute {
 public:
  ConditionalShowInInspectorAttribute(std::string targetField, bool targetValue)
      : FieldName(std::move(targetField)), TargetState(targetValue) {}

  std::string FieldName;
  bool TargetState;
};

}  // namespace MiniGameSystem::Utilities::Attributes

class ScriptOrder {
 public:
  explicit ScriptOrder(int order) : order(order) {}
  int order;
};
