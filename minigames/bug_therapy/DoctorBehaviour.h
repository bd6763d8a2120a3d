#pragma once
// The doctor beside the patient, who claps after each finished tool.
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class DoctorBehaviour : public engine::Component {
 public:
  static constexpr const char* ClapTrigger = "Clap";

  DoctorBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<engine::Animator> _animator;

  void Clap() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(ClapTrigger);
  }
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
