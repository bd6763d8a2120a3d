#pragma once
// A test panel of two buttons whose clicks do nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace MiniGameSystem::Utilities {

class TestManager : public engine::Component {
 public:
  void Awake() override {
    for (engine::Button* button : {_button1.Get(), _button2.Get()})
      if (button) button->onClick.AddListener(this, [] {});
  }

  engine::Weak<engine::Button> _button1;
  engine::Weak<engine::Button> _button2;
};

}  // namespace MiniGameSystem::Utilities
