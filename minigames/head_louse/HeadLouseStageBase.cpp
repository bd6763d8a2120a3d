/*
 * Shared groundwork for the stages: aims the camera follower at the stage's pivot within its
 * clamps, and turns a completed count into OnStageCompleted.
 */
#include "minigames/head_louse/HeadLouseStageBase.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

void HeadLouseStageBase::Initialize() {
  if (HeadLouseCameraFollower* follower = CameraFollower.Get()) {
    follower->SetTargetTransform(_pivot.Get());
    follower->SetClampValues(_xMin, _xMax, _yMin, _yMax);
  }
}

void HeadLouseStageBase::StartCounting() {
  // Emplacing builds a fresh counter, so each start counts from the beginning with the current
  // total.
  _counter.emplace(Common::CompletionCounter::Threshold::EqualsTotal, _totalHeadLouses);
  _counter->OnCompleted.Add(this, [this] { OnStageCompleted.Raise(); });
}

void HeadLouseStageBase::CountOne() {
  // Counts made before StartCounting are ignored.
  if (_counter) _counter->Count();
}

void HeadLouseStageBase::ReportWiring(Common::WiringReport& report) {
  report.Need("CameraFollower", static_cast<bool>(CameraFollower));
  report.Need("_pivot", static_cast<bool>(_pivot));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
