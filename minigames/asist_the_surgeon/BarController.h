#pragma once
// The circular countdown over the whole level: a radial fill that empties on
// game time and calls back once when it runs out.
#include <functional>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class BarController : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_circularBar", static_cast<bool>(_circularBar));
  }

  // A limit of 0 or less is logged and runs out on the first running frame.
  void Init(float timeLimitInSeconds, std::function<void()> onTimeComplete);
  void StartTimer();
  void StopTimer();

  void Update() override;

  float RemainingTime() const { return _remainingTime; }
  bool IsRunning() const { return _startCount; }
  bool IsComplete() const { return _complete; }

  // Set with the scene.
  engine::Weak<engine::Image> _circularBar;

 private:
  void SetFill();

  float _remainingTime = 0;
  float _timeLimit = 0;
  bool _complete = false;
  bool _startCount = false;
  std::function<void()> _onTimeComplete;
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
