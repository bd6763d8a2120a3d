/*
 * Passes a clap request on to the doctor's animator as a trigger; it keeps no state of its own, so
 * each call simply sets the trigger again.
 */
#pragma once
// The doctor beside the patient, who claps after each finished tool.
#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class DoctorBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override { report.Need("_animator", static_cast<bool>(_animator)); }

  static constexpr const char* ClapTrigger = "Clap";

  DoctorBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<engine::Animator> _animator;

  // Without an animator the call does nothing, so a missing one costs the clap but does not stop
  // the caller.
  void Clap() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(ClapTrigger);
  }
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
