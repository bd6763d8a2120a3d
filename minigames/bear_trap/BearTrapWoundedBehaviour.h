/*
 * Holds two components without per-frame updates that turn method calls into animator triggers.
 * The scene builder creates the animators' states from the same trigger constants, so a renamed
 * trigger stays in step on both sides.
 */
#pragma once
// The leg and its camera: their animators' named moments.
#include <vector>

#include "minigames/bear_trap/BearTrapWoundedBlend.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

class BearTrapWoundedBehaviour : public engine::Component {
 public:
  static constexpr const char* IdleTrigger = "Idle";
  static constexpr const char* FinishTrigger = "Finish";

  BearTrapWoundedBehaviour() : Component(NoUpdates{}) {}

  // Counts the list's entries, whether healed or not. A wound that has been destroyed still
  // counts, because its weak handle stays in the list.
  int TotalBlendCount() const { return static_cast<int>(_blends.size()); }
  void IdleAnim();
  void FinishAnim();

  // Set with the scene.
  std::vector<engine::Weak<BearTrapWoundedBlend>> _blends;
  engine::Weak<engine::Animator> _animator;
};

class BearTrapCamController : public engine::Component {
 public:
  static constexpr const char* ToRollerTrigger = "ToRoller";
  static constexpr const char* FinishTrigger = "Finish";

  BearTrapCamController() : Component(NoUpdates{}) {}

  void RollerTransition();
  void FinishAnim();

  engine::Weak<engine::Animator> _animator;
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
