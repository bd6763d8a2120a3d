#pragma once
// A button pressed as a player presses it: down on its centre on screen, held
// two frames, lifted. `frame` steps the game one frame.
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"

namespace clinic::testing {

inline bool TapPressableButton(engine::World& world, std::string_view name, const std::function<void()>& frame) {
  constexpr int kTapFinger = 7;
  const auto at = autoplay::PressableButtonAt(world, name);
  if (!at) {
    ADD_FAILURE() << "no pressable " << name << " on screen";
    return false;
  }
  auto& input = world.Get<engine::InputSystem>();
  input.TouchDown(kTapFinger, *at);
  frame();
  frame();
  input.TouchUp(kTapFinger, *at);
  frame();
  return true;
}

}  // namespace clinic::testing
