/*
 * Keeps the phase's line for one button and passes a copy of it to the listeners on a press.
 */
#include "minigames/nurse_interview/NurseButtonHandler.h"

#include "platform/ui/Text.h"

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

void NurseButtonHandler::SetCurrentInfo(const ButtonInfo& info) {
  _currentInfo = info;
  if (engine::Text* text = _buttonText.Get()) text->text = info.doctorQuestion;
}

void NurseButtonHandler::OnPointerDown(engine::PointerEventData& /*data*/) {
  // Disabled from construction, so a press is dropped until Activate and again after Dispose.
  if (!_isDisabled) OnButtonClick.Raise(_currentInfo);
}

void NurseButtonHandler::ReportWiring(Common::WiringReport& report) {
  report.Need("_buttonText", static_cast<bool>(_buttonText));
}

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
