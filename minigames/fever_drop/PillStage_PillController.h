#pragma once
// One pill: falls along its own down axis once fired and stops in the first
// trigger it enters; in the mouth (layer 21) it is eaten, beside it (layer 22)
// it puffs away.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace MiniGames::FeverDrop {

struct PillStage_PillControllerSettings {
  float _speed = 2.5f;  // units per second of fall
  int mouthLayer = 21;
  int missLayer = 22;
  float puffSeconds = 1.0f;
};

class PillStage_PillController : public engine::Component, public PillStage_PillControllerSettings {
 public:
  engine::Weak<engine::Animator> _pillAnimator;
  engine::Weak<engine::BoxCollider> _collider;
  engine::Event<PillStage_PillController&> EatPill;

  void FirePill();
  // "Eat" or "Puff", then the pill is put away 1 s later.
  void PuffPill(bool isSuccess);
  bool IsMoving() const { return _isMoving; }

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool _isMoving = false;
};

}  // namespace MiniGames::FeverDrop
