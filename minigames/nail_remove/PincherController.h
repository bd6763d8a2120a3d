#pragma once
// The pincher: the drag-tool idiom in world x and y. It follows the finger
// until it snaps onto the nail; then drags tilt it instead and, diagonally,
// pull the nail along the jaw's local z. Once the nail is out it lets the
// finger go and carries the nail away.
#include <cstdint>

#include "minigames/common/TransientDragTool.h"
#include "minigames/nail_remove/NailRemoveSettings.h"
#include "platform/engine/Object.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

enum class ControllerType : std::int32_t { Move = 0, Rotate = 1 };

class PincherController : public Common::TransientDragTool, public PincherSettings {
 public:
  ControllerType Type = ControllerType::Move;
  engine::Weak<engine::GameObject> _pincher;  // the jaw; holds the nail once snapped

  void Start() override { Initialize(); }
  void Update() override;

  void SnapToNail(engine::GameObject& nail);
  void RemoveNailCompletely();
  void ReportWiring(Common::WiringReport& report) override;

  // The jaw's local z after the last pull; 0 before the first.
  float PinchPositionZ() const { return _pinchPositionZ; }
  float PickingValue() const { return _pickingValue; }
  bool Initialized() const { return DragTool::_enabled; }

 protected:
  void OnMoved(engine::PointerEventData& data) override;

 private:
  void TakeDrags(bool on);

  float _pickingValue = 0.0f;
  float _pinchPositionZ = 0.0f;
};

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
