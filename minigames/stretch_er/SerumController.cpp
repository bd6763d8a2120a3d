/*
 * Drains the serum bag over time and refills it on pick-ups. The level is not stored here but read
 * back from the bag's blend shape, where a higher weight means less serum. StartSerum opens the
 * drain and must run before a pick-up, because it saves the colour that the flash returns to.
 */
#include "minigames/stretch_er/SerumController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

float SerumController::Weight() const {
  const engine::SkinnedMeshRenderer* bag = _serumSkinnedMesh.Get();
  return bag ? bag->GetBlendShapeWeight(0) : 0.0f;
}

void SerumController::StartSerum() {
  _startlosingSerum = true;
  if (engine::SkinnedMeshRenderer* bag = _serumSkinnedMesh.Get()) startColor = bag->material().GetColor(Color1);
}

void SerumController::Update() {
  if (_startlosingSerum && !_serumOver) LoseSerum();
}

void SerumController::LoseSerum() {
  const float weight = Weight();
  // The flag stops Update from coming here again, so draining raises the event once.
  if (weight >= Empty) {
    _serumOver = true;
    OnSerumOver.Raise();
    return;
  }
  UpdateSerum(weight + _serumLoseSpeed * engine::Time::deltaTime());
}

// Refilling lowers the weight: from 50 with 30 per pick-up it goes to 20, and from 20 it stops at
// 0.
void SerumController::AddSerumOnCollect() {
  const float from = Weight();
  const float left = from - _addSerumPerCollect;
  engine::Weak<SerumController> self(this);
  engine::Tween::Value(gameObject(), from, left > 0.0f ? left : 0.0f, _refillSeconds).SetOnUpdate([self](float w) {
    if (SerumController* s = self.Get()) s->UpdateSerum(w);
  });
  // The bag takes the flash colour at once, holds it while the refill runs, then fades back.
  UpdateColor(targetColor);
  engine::Tween::Value(gameObject(), targetColor, startColor, _flashSeconds)
      .SetDelay(_refillSeconds)
      .SetOnUpdate([self](engine::Color c) {
        if (SerumController* s = self.Get()) s->UpdateColor(c);
      });
}

void SerumController::UpdateSerum(float weight) {
  if (engine::SkinnedMeshRenderer* bag = _serumSkinnedMesh.Get()) bag->SetBlendShapeWeight(0, weight);
}

void SerumController::UpdateColor(engine::Color color) {
  if (engine::SkinnedMeshRenderer* bag = _serumSkinnedMesh.Get()) bag->material().SetColor(Color1, color);
}

void SerumController::ReportWiring(Common::WiringReport& report) {
  report.Need("_serumSkinnedMesh", static_cast<bool>(_serumSkinnedMesh));
}

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
