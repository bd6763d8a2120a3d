#pragma once
// The scene's small parts: a wax piece, the camera's finish trigger and the
// water manager the scene carries without behaviour.
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

// One piece of wax; its collider is a trigger on the dirt layer.
class DirtObject : public engine::Component {
 public:
  bool Collected() const { return _collected; }
  void SetCollected(bool collected) { _collected = collected; }

 private:
  bool _collected = false;
};

class CameraController : public engine::Component {
 public:
  static constexpr std::string_view FinishTrigger = "Finish";
  engine::Weak<engine::Animator> _animator;

  void Finish() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(FinishTrigger);
  }
};

class EarWaxWaterManager : public engine::Component {};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
