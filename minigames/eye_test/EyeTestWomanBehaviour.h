#pragma once
// The woman behind the phoropter: her animator plays the stage she is in.
#include <cstdint>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

enum class WomanState : std::int32_t { PhoropterIdle = 0, Idle = 1, Finish = 2 };

class EyeTestWomanBehaviour : public engine::Component {
 public:
  static constexpr std::string_view PhoropterIdleTrigger = "PhoropterIdle";
  static constexpr std::string_view IdleTrigger = "Idle";
  static constexpr std::string_view FinishTrigger = "Finish";

  EyeTestWomanBehaviour() : Component(NoUpdates{}) {}

  // Other values do nothing.
  void PlayWomanAnim(WomanState state);

  engine::Weak<engine::Animator> _animator;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
