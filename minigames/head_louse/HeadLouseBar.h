#pragma once
// The interface counter of spotted lice: a label "<count>/10" and a bar that
// grows by a step per louse; Dispose shrinks it away.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct HeadLouseBarSettings {
  float _barStep = 0.09f;
  float _fillSeconds = 0.2f;
  float _hideDelay = 0.5f;
  float _hideSeconds = 0.35f;
};

class HeadLouseBar : public engine::Component, public HeadLouseBarSettings, public Common::WiredComponent {
 public:
  // Whatever the number of lice, the label counts out of ten.
  static constexpr std::string_view OutOf = "/10";

  HeadLouseBar() : Component(NoUpdates{}) {}

  // Set with the scene.
  engine::Weak<engine::Image> _fillBar;
  engine::Weak<engine::Text> _amount;

  void OnCollected();
  void Dispose();

  int Counter() const { return _counter; }
  float BarAmount() const { return _barAmount; }

  void ReportWiring(Common::WiringReport& report) override;

 private:
  int _counter = 0;
  float _barAmount = 0.0f;
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
