#pragma once
// One answer button: it shows the doctor's line of the phase and, while it
// accepts presses, a press on it reports that line's answer.
#include "minigames/common/Wiring.h"
#include "minigames/nurse_interview/NurseInterviewSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"

namespace engine {
class Text;
}

namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts {

class NurseButtonHandler : public engine::Component, public engine::IPointerDownHandler, public Common::WiredComponent {
 public:
  NurseButtonHandler() : Component(NoUpdates{}) {}

  engine::Event<ButtonInfo> OnButtonClick;

  engine::Weak<engine::Text> _buttonText;
  ButtonInfo _currentInfo;
  bool _isDisabled = true;

  void SetCurrentInfo(const ButtonInfo& info);
  void Activate() { _isDisabled = false; }
  void Dispose() { _isDisabled = true; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::NurseInterview_Minigame::NurseInterviewScripts
