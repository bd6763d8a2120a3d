#pragma once
// The scanner: slides in, follows the finger in its rig's local space and
// leans with its place within the bounds; a release stops the gauge.
#include "minigames/common/DragTool.h"
#include "platform/engine/Object.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class HzMachineBehaviourController;

class HzMachineController : public Common::DragToolController {
 public:
  engine::Weak<HzMachineBehaviourController> _behaviourController;

  HzMachineController();

  GenericInputHandler* InputManager() const { return _inputManager.Get(); }
  void InitializeTool() { Initialize(); }
  void Dispose() override;
  void OnObjectRelease(engine::PointerEventData& data) override;

 protected:
  void OnDisposed() override;
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
