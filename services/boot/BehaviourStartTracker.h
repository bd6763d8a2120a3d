#pragma once
// Raises Started at its first frame; a handler added after that runs at once.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Zembrio::Orvelle {

class BehaviourStartTracker final : public engine::Component {
 public:
  // Runs the handler at once (and keeps nothing) once started.
  void AddStarted(std::function<void()> handler);
  void Start() override;
  bool IsStarted() const { return _isStarted; }

 private:
  engine::Event<> _started;
  bool _isStarted = false;
};

}  // namespace Zembrio::Orvelle
