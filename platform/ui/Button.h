#pragma once
// A button: its click listeners run when it is pressed while active, enabled and interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UIEvent<> onClick;
  int clicks = 0;  // presses that ran the listeners

  // A click (what the pointer dispatch calls on a click over the button). Returns
  // whether it counted; an inactive, disabled or non-interactable button ignores it.
  bool Press();
};

}  // namespace engine
