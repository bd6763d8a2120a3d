/*
 * Routes touches to the two syringes by screen half. Init sorts the syringes by type,
 * ControlActivate and ControlDeactivate attach and detach the touch listeners, and a release goes
 * to the syringe that the last press chose.
 */
#include "minigames/check_draw/SyringeInputHandler.h"

#include "platform/render/ScreenState.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

// Other types are skipped, and of two syringes with the same type the later one wins.
void SyringeInputHandler::Init(const std::vector<engine::Weak<SyringeController>>& syringes) {
  _selected = false;
  for (const auto& handle : syringes) {
    SyringeController* syringe = handle.Get();
    if (!syringe) continue;
    if (syringe->Type() == SyringeType::Adrenaline) _adrenalineSyringe = syringe;
    if (syringe->Type() == SyringeType::Sedative) _sedativeSyringe = syringe;
  }
}

void SyringeInputHandler::ControlActivate() {
  GenericInputHandler* input = _inputHandler.Get();
  if (!input) return;
  input->OnSelect.Add(this, &SyringeInputHandler::OnSelected);
  input->OnRelease.Add(this, &SyringeInputHandler::OnReleased);
}

void SyringeInputHandler::ControlDeactivate() {
  GenericInputHandler* input = _inputHandler.Get();
  if (!input) return;
  input->OnSelect.Remove(this, &SyringeInputHandler::OnSelected);
  input->OnRelease.Remove(this, &SyringeInputHandler::OnReleased);
}

void SyringeInputHandler::OnSelected(engine::PointerEventData& data) {
  // On a screen 1080 wide, x = 270 gives 0.25 and the sedative; x = 540 gives exactly 0.5 and
  // chooses none.
  const float side = data.position.x / static_cast<float>(engine::Screen::width());
  SyringeController* chosen = nullptr;
  if (side < 0.5f) chosen = _sedativeSyringe.Get();
  if (side > 0.5f) chosen = _adrenalineSyringe.Get();
  if (!chosen) return;
  chosen->OnSelected();
  _selected = true;
  // Kept so that a finger sliding across the midline still releases the syringe it pressed.
  _currSyringe = chosen;
}

void SyringeInputHandler::OnReleased(engine::PointerEventData& /*data*/) {
  if (!_selected) return;
  if (SyringeController* syringe = _currSyringe.Get()) syringe->OnReleased();
}

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
