#pragma once
// The saw stage: after the opening animation and a short wait, the cut areas
// are worked one after another, only the current one's triggers on; after the
// last the stage ends, the saw goes and OnEndOfSawStage reports it.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class SawController;
class SawAreaCollider;

class SawStageController : public engine::Component, public SawStageSettings, public Common::WiredComponent {
 public:
  engine::Weak<SawController> _sawController;
  std::vector<engine::Weak<SawAreaCollider>> sawAreaColliders;
  engine::Weak<engine::Animator> _plasterAnimator;
  engine::Weak<engine::GameObject> Stages;
  engine::Event<> OnEndOfSawStage;

  SawStageController() : Component(NoUpdates{}) {}

  void StartCallback();
  void StartSawStage(int index);
  void EndSawStage();
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
