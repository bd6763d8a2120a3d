/*
 * Looks at the last listed touch at each Update and raises the matching event when it began or
 * ended, passing the touch count.
 */
#include "services/tracking/TouchTrackingManager.h"

#include "platform/input/Input.h"

namespace Zembrio::Orvelle {

void TouchTrackingManager::Update() {
  const int touchCount = engine::Input::touchCount();
  if (touchCount < 1) return;
  const engine::Touch last = engine::Input::GetTouch(touchCount - 1);
  if (last.phase == engine::TouchPhase::Began) TouchDownTracked.Raise(touchCount);
  if (last.phase == engine::TouchPhase::Ended) TouchUpTracked.Raise(touchCount);
}

}  // namespace Zembrio::Orvelle
