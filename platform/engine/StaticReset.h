#pragma once
// The game keeps real statics (manager instances, static events), as it was
// written. Each registers a reset here, and every World runs them all when it
// is created and destroyed, so no test sees the state of the one before.
#include <functional>

namespace engine {

class StaticReset {
 public:
  // Returns a value so it can initialise a static: `static inline int _r = StaticReset::Register(...)`.
  static int Register(std::function<void()> reset);
  static void RunAll();
};

}  // namespace engine
