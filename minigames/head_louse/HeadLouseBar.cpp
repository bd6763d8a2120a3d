/*
 * Keeps a count and a target fill that both advance with each louse; the label changes at once
 * while the image tweens after it.
 */
#include "minigames/head_louse/HeadLouseBar.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

using engine::Tween;

void HeadLouseBar::OnCollected() {
  ++_counter;
  if (engine::Text* label = _amount.Get()) label->text = std::to_string(_counter) + std::string(OutOf);
  // The target builds on the previous target rather than the visible fill, so quick collections
  // lose nothing: six lice reach about 0.54.
  _barAmount += _barStep;
  engine::Image* fill = _fillBar.Get();
  if (!fill) return;
  // The tween's callbacks hold the image weakly, as it may be gone before they run.
  engine::Weak<engine::Image> weak(fill);
  Tween::FloatOf(
      fill->gameObject(), [weak] { return weak ? weak->fillAmount() : 0.0f; },
      [weak](float amount) {
        if (weak) weak->SetFillAmount(amount);
      },
      _barAmount, _fillSeconds);
}

void HeadLouseBar::Dispose() {
  Tween::Scale(gameObject(), engine::kZero, _hideSeconds).SetDelay(_hideDelay).SetEase(engine::EaseType::InBack);
}

void HeadLouseBar::ReportWiring(Common::WiringReport& report) {
  report.Need("_fillBar", static_cast<bool>(_fillBar));
  report.Need("_amount", static_cast<bool>(_amount));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
