#pragma once
// The clipboard: after a page it changes the paper, and after the first page
// takes that page away and makes the second page and its shape paintable.
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/prescription_master/PrescriptionMasterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

class ClipboardBehaviour : public engine::Component, public ClipboardSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view PaperChangeTrigger = "PaperChange";

  ClipboardBehaviour() : Component(NoUpdates{}) {}

  // ---- set with the scene ----
  engine::Weak<engine::Animator> _clipboardAnimator;
  std::vector<engine::Weak<engine::GameObject>> _papersArray;  // every page, in order
  std::vector<engine::Weak<engine::GameObject>> _shapesArray;  // the shapes of the pages after the first

  void NextLevelStarter();
  void ReportWiring(Common::WiringReport& report) override;

  int CurrentStage() const { return _currentStage; }
  // Whether a page or shape takes the pencil's paint.
  static bool Paintable(const engine::GameObject& object);
  static void SetPaintable(engine::GameObject& object, bool paintable);

 private:
  void SwapPages();

  int _currentStage = 0;
};

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
