#pragma once
// Which syringe a touch holds: the sedative on the left half of the screen,
// the adrenaline on the right half; the midline holds neither.
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/check_draw/SyringeController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

class SyringeInputHandler : public engine::Component {
 public:
  SyringeInputHandler() : Component(NoUpdates{}) {}

  void Init(const std::vector<engine::Weak<SyringeController>>& syringes);
  void ControlActivate();
  void ControlDeactivate();
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);

  // Set with the scene.
  engine::Weak<GenericInputHandler> _inputHandler;

 private:
  engine::Weak<SyringeController> _adrenalineSyringe;
  engine::Weak<SyringeController> _sedativeSyringe;
  engine::Weak<SyringeController> _currSyringe;
  bool _selected = false;
};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
