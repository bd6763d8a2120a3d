#pragma once
// The boss's small parts: the health bar (an interface image filled by health
// out of 100) and a tappable hit point that says which one it is.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/ui/Image.h"

namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts {

class BossHealthBar : public engine::Component, public Common::WiredComponent {
 public:
  BossHealthBar() : Component(NoUpdates{}) {}

  engine::Weak<engine::Image> _fillImage;

  void SetHealth(float health) {
    if (engine::Image* image = _fillImage.Get()) image->SetFillAmount(health / 100.0f);
  }
  void ReportWiring(Common::WiringReport& report) override { report.Need("_fillImage", static_cast<bool>(_fillImage)); }
};

class BossHitPoint : public engine::Component, public engine::IPointerDownHandler {
 public:
  BossHitPoint() : Component(NoUpdates{}) {}

  engine::Event<int> OnHit;
  int index = 0;

  void OnPointerDown(engine::PointerEventData& /*data*/) override { OnHit.Raise(index); }
};

}  // namespace MiniGames::MicroscopeTap_Minigame::MicroscopeTapScripts
