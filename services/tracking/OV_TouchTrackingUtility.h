/*
 * Forwards its arguments unchanged to the two touch events, so callers need not name the manager
 * that raises them.
 */
#pragma once
// The game's way to hear tracked touches: adds and removes handlers of
// TouchTrackingManager's events.
#include <utility>

#include "services/tracking/TouchTrackingManager.h"

namespace Zembrio::Orvelle {

class OV_TouchTrackingUtility {
 public:
  // The argument list is open because an event takes either a function alone or an object with its
  // member function.
  template <typename... Handler>
  static engine::EventToken AddTouchDownTracked(Handler&&... handler) {
    return TouchTrackingManager::TouchDownTracked.Add(std::forward<Handler>(handler)...);
  }
  template <typename... Handler>
  static void RemoveTouchDownTracked(Handler&&... handler) {
    // Removal names the handler in the same form, not by the token.
    TouchTrackingManager::TouchDownTracked.Remove(std::forward<Handler>(handler)...);
  }
  template <typename... Handler>
  static engine::EventToken AddTouchUpTracked(Handler&&... handler) {
    return TouchTrackingManager::TouchUpTracked.Add(std::forward<Handler>(handler)...);
  }
  template <typename... Handler>
  static void RemoveTouchUpTracked(Handler&&... handler) {
    TouchTrackingManager::TouchUpTracked.Remove(std::forward<Handler>(handler)...);
  }
};

}  // namespace Zembrio::Orvelle
