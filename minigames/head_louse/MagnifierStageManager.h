#pragma once
// The first stage: the player moves the magnifying glass over the head until
// every louse is spotted; the counter on screen counts them.
#include "minigames/head_louse/HeadLouseBar.h"
#include "minigames/head_louse/HeadLouseStageBase.h"
#include "minigames/head_louse/MagnifierBehaviour.h"
#include "minigames/head_louse/MagnifierController.h"
#include "platform/engine/Object.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

class MagnifierStageManager : public HeadLouseStageBase {
 public:
  // Set with the scene.
  engine::Weak<MagnifierBehaviour> _magnifierBehaviour;
  engine::Weak<MagnifierController> _magnifierController;
  engine::Weak<HeadLouseBar> _headLouseBar;

  void Initialize() override;
  void Dispose() override;
  void ReportWiring(Common::WiringReport& report) override;

  int HeadLouseSpotted() const { return Counted(); }

 private:
  void OnHeadLouseSpotted();
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
