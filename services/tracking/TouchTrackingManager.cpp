#include "services/tracking/TouchTrackingManager.h"

#include "platform/engine/StaticReset.h"
#include "platform/input/Input.h"

namespace Zembrio::Orvelle {

engine::Event<int> TouchTrackingManager::TouchDownTracked;
engine::Event<int> TouchTrackingManager::TouchUpTracked;

namespace {
[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { TouchTrackingManager::ResetStatics(); });
}

void TouchTrackingManager::ResetStatics() {
  TouchDownTracked.Clear();
  TouchUpTracked.Clear();
}

void TouchTrackingManager::Update() {
  const int touchCount = engine::Input::touchCount();
  if (touchCount < 1) return;
  const engine::Touch last = engine::Input::GetTouch(touchCount - 1);
  if (last.phase == engine::TouchPhase::Began) TouchDownTracked.Raise(touchCount);
  if (last.phase == engine::TouchPhase::Ended) TouchUpTracked.Raise(touchCount);
}

}  // namespace Zembrio::Orvelle
