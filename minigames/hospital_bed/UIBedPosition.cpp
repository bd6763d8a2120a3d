/*
 * Pops up and later removes the picture and tick chosen by the level index; Initialize stores that
 * index, so it has to run before Disappear, which looks both objects up with it.
 */
#include "minigames/hospital_bed/UIBedPosition.h"

#include <cstddef>

#include "minigames/hospital_bed/BedIndex.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

using engine::EaseType;
using engine::Tween;

namespace {

// Null covers both an index that BedIndex gives no slot for and a slot whose object is gone, so
// callers need a single test.
engine::GameObject* At(const std::vector<engine::Weak<engine::GameObject>>& list, int index, const char* what) {
  const auto chosen = BedIndex(index, list.size(), what);
  return chosen ? list[*chosen].Get() : nullptr;
}

}  // namespace

void UIBedPosition::Initialize(int levelIndex) {
  _index = levelIndex;
  if (engine::GameObject* picture = At(_positions, _index, "UIBedPosition picture"))
    Tween::Scale(*picture, engine::kOne, _showSeconds).SetEase(EaseType::OutBack);
}

void UIBedPosition::Disappear() {
  if (engine::GameObject* tick = At(_ticks, _index, "UIBedPosition tick"))
    Tween::Scale(*tick, engine::kOne, _tickSeconds).SetDelay(_tickDelay).SetEase(EaseType::OutBack);
  // Looked up apart from the tick, so a missing tick doesn't keep the picture from leaving.
  if (engine::GameObject* picture = At(_positions, _index, "UIBedPosition picture"))
    Tween::MoveLocalX(*picture, _pictureExitX, _pictureExitSeconds)
        .SetDelay(_pictureExitDelay)
        .SetEase(EaseType::InBack);
}

void UIBedPosition::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_positions", _positions);
  report.NeedAll("_ticks", _ticks);
}

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
