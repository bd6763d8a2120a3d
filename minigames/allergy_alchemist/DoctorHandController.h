#pragma once
// The doctor's hand: comes in with its painter, spreads the medicine over the
// back as the finger drags it, and once the back's change counter passes the
// threshold lets go (once) and leaves, ending the stage.
#include <string_view>

#include "minigames/allergy_alchemist/AllergyAlchemistSettings.h"
#include "minigames/common/DragTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

class DoctorHandController : public Common::DragToolController, public DoctorHandSettings {
 public:
  static constexpr std::string_view StartTrigger = "MedicationApplicationStart";

  engine::Weak<engine::GameObject> _painter;
  engine::Weak<engine::paint::ChangeCounter> _painterCounter;
  engine::Weak<engine::Animator> _handAnimator;

  engine::Event<> OnHandLevelFinished;

  DoctorHandController();

  void Initialize() override;
  void SecondPhase();
  void TakeControlFromUser() { DragToolController::Dispose(); }
  void Dispose() override;
  void Update() override;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _control = true;
};

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
