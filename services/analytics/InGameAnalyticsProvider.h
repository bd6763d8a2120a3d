#pragma once
// Builds the progress parameters that analytics and attribution events carry
// when their sender asks: the control under the newest touch (or the one last
// tracked), the current level and the level at the last ad opportunity. The
// current level is read from the level manager by name through the engine's
// type registry, as the services never link the game.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "services/analytics/AnalyticsParameters.h"

namespace engine {
class GameObject;
class PointerEventData;
}  // namespace engine

namespace AnalyticBindings {

class InGameAnalyticsProvider {
 public:
  // The level manager's registered name and the read-only properties read from it.
  static constexpr std::string_view LevelManagerTypeName = "MiniGameSystem.Managers.LevelManager";
  static constexpr std::string_view HasSessionProperty = "HasSession";                // bool
  static constexpr std::string_view CurrentLevelIndexProperty = "CurrentLevelIndex";  // int
  static constexpr std::string_view CurrentLevelIDProperty = "CurrentLevelID";        // string, a LevelIDs name
  static constexpr std::string_view NoClicksYet = "[NO_CLICKS_YET]";
  static constexpr std::string_view CachedDownPrefix = "[CachedTrack(Down)]";
  static constexpr std::string_view CachedUpPrefix = "[CachedTrack(Up)]";

 private:
  struct StaticState {
    bool _isInitialized = false;
    int _lastLevelIndex = -1;
    std::string _manuallyTrackedName{NoClicksYet};
    // What each finger's current touch pressed (none counts): the event system
    // keeps a finger's last press across touches, the tracking wants this touch's.
    std::map<int, engine::Weak<engine::GameObject>> _touchPresses;
    // Last, so a new world's reset stops the pending start-up read first.
    std::jthread _startupLevelRead;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Once: follows the tracked touches and, 10 ms later on another thread, asks
  // the main thread to take the current level (if any) as the last opportunity's.
  static void Initialize();
  static bool IsInitialized() { return statics->_isInitialized; }

  // "TriggerAction" (string, when there is a name), "LevelIndex" (int) and
  // "LevelTag" (string) while the level manager has a session, and
  // "PrevOppLevelIndex" (int, -1 before any ad opportunity) always.
  static Zembrio::Orvelle::AnalyticsParameters GetGameProgressTracingParameters();

  // Remembers the current level as the level of the last ad opportunity; the
  // ad manager calls it at the end of every accepted ad request.
  static void UpdateLastLevelIndex();

  // The action gets the level index / the level's identifier, only while there is a session.
  static void GetCurrentLevelIndex(const std::function<void(int)>& action);
  static void GetCurrentLevelTag(const std::function<void(const std::string&)>& action);
  // Game-specific extra parameters: this game has none.
  static void GetAdditionalAnalytics(const std::function<void(Zembrio::Orvelle::AnalyticsParameters&)>& /*action*/) {}

  // The event system's record of the touch at that index of this frame's
  // touches; null for a negative or absent index, or without an event system.
  static const engine::PointerEventData* GetLastPointerEventDataForPointer(int pointerOrTouchId);

  // The object the finger's current touch pressed, kept after it lifts; the
  // event system's last press when the touch went down before Initialize.
  static engine::GameObject* LastPressOfTouch(const engine::PointerEventData& data);

  static int LastLevelIndex() { return statics->_lastLevelIndex; }
  static const std::string& ManuallyTrackedName() { return statics->_manuallyTrackedName; }

 private:
  static void OnTouchDownTracked(int touchCount);
  static void OnTouchUpTracked(int touchCount);
  static void OnPointerPressed(int fingerId, engine::GameObject* pressed, engine::GameObject* hit);
};

}  // namespace AnalyticBindings
