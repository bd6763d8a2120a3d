/*
 * Fades an organ's icon and score label together through one tweened alpha, dimming on Awake and
 * brightening on Activate.
 */
#include "minigames/stethoscope_master/OrganUI.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

void OrganUI::Awake() { Fade(Alpha(), _dimAlpha); }

void OrganUI::Activate() {
  // The dimming begun in Awake may still be running; left alive, it would write the same alpha as
  // the new fade.
  engine::Tween::Cancel(gameObject());
  Fade(_dimAlpha, 1.0f);
}

void OrganUI::Deactivate() { Fade(1.0f, _dimAlpha); }

float OrganUI::Alpha() const {
  const engine::Image* icon = _icon.Get();
  return icon ? icon->color.a : 1.0f;
}

void OrganUI::Fade(float from, float to) {
  // The tween holds only a weak handle, so an update after this component is gone does nothing.
  engine::Weak<OrganUI> self(this);
  engine::Tween::Value(gameObject(), from, to, _fadeSeconds).SetOnUpdate([self](float alpha) {
    if (OrganUI* organ = self.Get()) organ->SetAlpha(alpha);
  });
}

void OrganUI::SetAlpha(float alpha) {
  if (engine::Image* icon = _icon.Get()) icon->color.a = alpha;
  if (engine::Text* rate = _rate.Get()) rate->color.a = alpha;
}

void OrganUI::ReportWiring(Common::WiringReport& report) {
  report.Need("_icon", static_cast<bool>(_icon));
  report.Need("_rate", static_cast<bool>(_rate));
}

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
