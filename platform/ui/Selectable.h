#pragma once
// Base of the UI controls a player operates: interactable unless switched off
// or inside a canvas group that is not.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class Graphic;

class Selectable : public Component {
 public:
  bool interactable = true;
  Weak<Graphic> targetGraphic;

  // Its own flag and every canvas group above allowing interaction.
  bool IsInteractable() const;
};

}  // namespace engine
