#pragma once
// The drill: it moves in to its working place, then the dirt shows as separate
// pieces and the drill follows the finger; Dispose lets it go after a moment
// and sends it away.
#include "minigames/nail_repair/NailRepairSettings.h"
#include "minigames/nail_repair/ToolMover.h"
#include "platform/engine/Object.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class DrillController : public ToolMover, public DrillControllerSettings {
 public:
  engine::Weak<engine::GameObject> _piecesParent;
  engine::Weak<engine::GameObject> _onePiece;

  void Initialize() override;
  void SendToStartingPos();
  void SecondPhase() { TakeFinger(); }
  void Dispose() override;
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
