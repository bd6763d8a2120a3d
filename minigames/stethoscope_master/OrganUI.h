#pragma once
// One organ on the result table, its icon and its score label: dim until its
// point is the one to listen at, then faded in.
#include "minigames/common/Wiring.h"
#include "minigames/stethoscope_master/StethoscopeMasterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class OrganUI : public engine::Component, public OrganUISettings, public Common::WiredComponent {
 public:
  engine::Weak<engine::Image> _icon;
  engine::Weak<engine::Text> _rate;

  OrganUI() : Component(NoUpdates{}) {}

  void Awake() override;
  void Activate();
  void Deactivate();
  float Alpha() const;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Fade(float from, float to);
  void SetAlpha(float alpha);
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
