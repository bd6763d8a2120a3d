#pragma once
// On the saw's collider: marks it as the saw for the cut areas, and carries
// the scene events an area raises when the saw comes in or goes out.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class SawCollisionController : public engine::Component {
 public:
  SawCollisionController() : Component(NoUpdates{}) {}

  engine::Event<> OnEnteredArea;
  engine::Event<> OnLeavedArea;

  void EnteredArea() { OnEnteredArea.Raise(); }
  void LeavedArea() { OnLeavedArea.Raise(); }
};
