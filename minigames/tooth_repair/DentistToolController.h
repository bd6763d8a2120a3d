#pragma once
// The dental scaler: slides in for the stone stage, follows the finger's drags
// once moved and tilts with its place; with no release handler it keeps
// following after the finger lifts.
#include "minigames/tooth_repair/DentistTool.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class DentistToolController : public DentistTool {
 public:
  DentistToolController();

  void Init() override;
  void ControlDeactivate() override;
  void RotateDevice();

 protected:
  void OnArrived() override;
  void Tilt(float fraction) override;
  void ApplyTilt() override { RotateDevice(); }
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
