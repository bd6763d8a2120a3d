#pragma once
// The damage bar: each hit adds a step, it recovers by the second, and a hit
// that takes it past 0.98 fails it, once; a failed bar no longer recovers.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace MiniGames::MoneyMagnet {

struct MoneyMagnet_UIBarSettings {
  float _increaseStepSize = 0.3f;  // damage per hit
  float _dropStepSize = 0.05f;     // recovery per second
};

class MoneyMagnet_UIBar : public engine::Component, public MoneyMagnet_UIBarSettings, public Common::WiredComponent {
 public:
  // Past this a hit fails the bar.
  static constexpr float FailAbove = 0.98f;

  engine::Weak<engine::SpriteRenderer> _fillImage;  // its first material carries "_Fill"
  engine::Event<bool> FinishAction;                 // isSuccess: false when the bar fails

  void InitBar() { SetFillValue(0); }
  void Tap();
  void Update() override;

  float FillValue() const { return _fillValue; }
  // Also writes "_Fill".
  void SetFillValue(float value);
  bool BarFailed() const { return _barFailed; }

  void ReportWiring(Common::WiringReport& report) override { report.Need("_fillImage", static_cast<bool>(_fillImage)); }

 private:
  float _fillValue = 0;
  bool _barFailed = false;
};

}  // namespace MiniGames::MoneyMagnet
