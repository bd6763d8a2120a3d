/*
 * Collects reset callbacks in one list and runs them in registration order.
 */
#include "platform/engine/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
  // Created on first use, so static initialisers in other source files can register.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

int StaticReset::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return static_cast<int>(Resets().size());
}

void StaticReset::RunAll() {
  for (auto& r : Resets()) r();
}

}  // namespace engine
