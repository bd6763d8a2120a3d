#pragma once
// The fill-bar idiom: a sprite whose material float "_Fill" runs from 0 (empty)
// to 1 (full), under a parent whose scale shows and hides it. Set either tweens
// "_Fill" to a value or moves it a fraction of the gap towards a stored value
// each frame.
#include <string>
#include <string_view>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::Common {

struct ProgressBarSettings {
  float showSeconds = 0.25f;  // scale from zero, ease out-back
  engine::Vector3 shownScale{1.0f, 1.0f, 1.0f};
  float hideSeconds = 0.2f;          // scale to zero, ease in-back
  float tweenSeconds = 0.2f;         // TweenTo
  float gapFraction = 1.0f / 12.0f;  // StepTowards, per frame
};

struct ProgressBar : ProgressBarSettings {
  engine::Weak<engine::GameObject> _barParent;
  engine::Weak<engine::SpriteRenderer> _fill;

  void Wire(const FillBarObjects& objects) {
    _barParent = objects.parent;
    _fill = objects.fill;
  }

  void ReportWiring(WiringReport& report, std::string_view name) const {
    report.Need(std::string(name) + "._barParent", static_cast<bool>(_barParent));
    report.Need(std::string(name) + "._fill", static_cast<bool>(_fill));
  }

  // 0 without a bar.
  float Fill() const;
  void SetFill(float value);
  // The scale tween to shownScale (none without a bar).
  engine::TweenDescr Show();
  void Hide();
  // Tweens "_Fill" from its current value, owned by `owner` (over tweenSeconds by default).
  engine::TweenDescr TweenTo(engine::GameObject& owner, float value);
  engine::TweenDescr TweenTo(engine::GameObject& owner, float value, float seconds);
  // One frame of closing the gap to `target`.
  void StepTowards(float target);
};

}  // namespace MiniGames::Common
