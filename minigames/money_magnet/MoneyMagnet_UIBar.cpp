/*
 * Keeps the damage value and its picture in step by sending changes through SetFillValue. Tap
 * raises the value and Update lowers it until the bar fails.
 */
#include "minigames/money_magnet/MoneyMagnet_UIBar.h"

#include <algorithm>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::MoneyMagnet {

void MoneyMagnet_UIBar::SetFillValue(float value) {
  _fillValue = value;
  if (engine::SpriteRenderer* fill = _fillImage.Get()) fill->material().SetFloat(Common::FillProperty, value);
}

void MoneyMagnet_UIBar::Tap() {
  if (_barFailed) return;
  SetFillValue(_fillValue + _increaseStepSize);
  // With the default step of 0.3, three quick hits give 0.9 and a fourth exceeds 0.98.
  if (_fillValue <= FailAbove) return;
  _barFailed = true;
  FinishAction.Raise(false);
}

void MoneyMagnet_UIBar::Update() {
  if (_barFailed) return;
  SetFillValue(std::clamp(_fillValue - engine::Time::deltaTime() * _dropStepSize, 0.0f, 1.0f));
}

}  // namespace MiniGames::MoneyMagnet
