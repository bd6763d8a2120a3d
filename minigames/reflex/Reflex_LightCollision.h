#pragma once
// The penlight's beam: a trigger that starts the circle it falls on filling and
// shuts the lid it falls on, and undoes both when it leaves them.
#include "platform/engine/Component.h"

struct Reflex_LightCollisionSettings {
  int lidLayer = 23;
  int circleLayer = 24;
};

class Reflex_LightCollision : public engine::Component, public Reflex_LightCollisionSettings {
 public:
  Reflex_LightCollision() : Component(NoUpdates{}) {}

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
