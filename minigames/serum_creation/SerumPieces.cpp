/*
 * Grows the serum's layers as the syringe empties and slides the trash bin in and out.
 * SerumBehaviour works on the layer at _liquidIndex: PassToNextLiquid shows it, Filling sets its
 * height, and IncreaseLiquidIndex must be called between injections to move on.
 */
#include "minigames/serum_creation/SerumPieces.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

// Null once the index has passed the last layer, as IncreaseLiquidIndex has no upper limit;
// callers must check.
engine::Transform* SerumBehaviour::CurrentLayer() const {
  if (_liquidIndex < 0 || _liquidIndex >= static_cast<int>(_liquidArray.size())) return nullptr;
  return _liquidArray[static_cast<std::size_t>(_liquidIndex)].Get();
}

// Does not advance the index; it only activates the layer the index already points to.
void SerumBehaviour::PassToNextLiquid() {
  if (engine::Transform* layer = CurrentLayer()) {
    layer->gameObject().SetActive(true);
    return;
  }
  engine::Debug::LogWarningFormat("SerumCreation: no serum layer {} for this injection", _liquidIndex);
}

void SerumBehaviour::Filling(float blendShape) {
  engine::Transform* layer = CurrentLayer();
  if (!layer) return;
  const engine::Vector3 scale = layer->localScale();
  // An emptier syringe means a taller layer: with _scaleYMax 0.15, a fill of 40 gives 0.15 - 0.06
  // = 0.09.
  const float y = engine::Clamp(_scaleYMax - blendShape / 100.0f * _scaleYMax, 0.0f, _scaleYMax);
  layer->SetLocalScale({scale.x, y, scale.z});
}

void SerumBehaviour::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_liquidArray", _liquidArray);
  report.Need("_dropPoint", static_cast<bool>(_dropPoint));
}

void TrashBinBehaviour::GetIn() {
  if (!_trashBinInPos) return;
  engine::Weak<TrashBinBehaviour> self(this);
  // The indicator waits for the bin to arrive; the weak reference covers a bin destroyed during
  // the move.
  engine::Tween::Move(gameObject(), _trashBinInPos->position(), moveTime).SetOnComplete([self] {
    TrashBinBehaviour* bin = self.Get();
    engine::ParticleSystem* indicator = bin ? bin->_indicator.Get() : nullptr;
    if (!indicator) return;
    indicator->gameObject().SetActive(true);
    indicator->Play();
  });
}

void TrashBinBehaviour::GetOut() {
  if (_trashBinOutPos) engine::Tween::Move(gameObject(), _trashBinOutPos->position(), moveTime);
}

void TrashBinBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_indicator", static_cast<bool>(_indicator));
  report.Need("_trashBinInPos", static_cast<bool>(_trashBinInPos));
  report.Need("_trashBinOutPos", static_cast<bool>(_trashBinOutPos));
  report.Need("_trashPoint", static_cast<bool>(_trashPoint));
}

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
