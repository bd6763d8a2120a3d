#pragma once
// Runs its action whenever its object becomes enabled: lists and containers
// rebuild their layout at once when shown, drop-down lists raise their drawing order.
#include <functional>

#include "platform/engine/Component.h"

namespace com::Quorvane::InGameConsole::ViewElements::Utils {

class EnableCallback : public engine::Component {
 public:
  EnableCallback() : Component(NoUpdates{}) {}
  void SetCallback(std::function<void()> action) { _action = std::move(action); }
  void OnEnable() override {
    if (_action) _action();
  }

 private:
  std::function<void()> _action;
};

}  // namespace com::Quorvane::InGameConsole::ViewElements::Utils
