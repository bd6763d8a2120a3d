#pragma once
// The level's flow: the T-shirt lifted brings in the stethoscope and the result
// table; each point listened to writes its organ's score and (for the first
// three) pays and reports a stage; the fourth ends the game with the shirt
// down, a clap and the camera closing in.
#include <string_view>
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/stethoscope_master/StethoscopeMasterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class TshirtBehaviour;
class StethoscopeController;
class StethoscopeBehaviour;

class StethoscopeMasterGameplayManager : public engine::Component,
                                         public GameplaySettings,
                                         public Common::WiredComponent {
 public:
  static constexpr std::string_view ClapTrigger = "Clap";
  static constexpr std::string_view CloseTrigger = "Close";

  engine::Weak<TshirtBehaviour> _tshirtBehaviour;
  engine::Weak<StethoscopeController> _stethoscopeController;
  engine::Weak<StethoscopeBehaviour> _stethoscopeBehaviour;
  engine::Weak<engine::RectTransform> _stethoscopeResult;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;
  engine::Weak<engine::Animator> _doctorAnimator;
  std::vector<engine::Weak<engine::Text>> _organScores;
  int _totalBeatCompleted = 0;

  void Start() override;
  void OnTshirtCompleted();
  void OnBeatCompleted();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void SlideTable(float toX, engine::EaseType ease);
  void WriteScore();
  void EndGame();
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
