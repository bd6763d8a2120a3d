/*
 * Works out which control the player touched and which level is running, and packs both into
 * analytics parameters. Touch and press events feed shared static state: the last press per
 * finger, a cached control name and the last level index. GetGameProgressTracingParameters prefers
 * a touch that is live now and falls back to the cached name. The level manager is reached by name
 * through the type registry, so its properties are read as loosely typed values and checked here.
 */
#include "services/analytics/InGameAnalyticsProvider.h"

#include <any>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "services/tracking/TouchTrackingManager.h"

namespace AnalyticBindings {

namespace {

// Either half can be absent by itself: `index` is then empty and `tag` is "", and readers must
// test the one they use.
struct CurrentLevel {
  std::optional<int> index;
  std::string tag;
};

// None when the property is missing, has no getter or holds another type. The match is exact: a
// long long is not accepted as an int.
template <typename T>
std::optional<T> Read(const engine::TypeInfo& type, std::string_view property) {
  const engine::PropertyInfo* info = type.FindProperty(property);
  if (!info || !info->get) return std::nullopt;
  const std::any value = info->get();
  if (const T* typed = std::any_cast<T>(&value)) return *typed;
  return std::nullopt;
}

// None while the level manager is missing or has no session.
std::optional<CurrentLevel> ReadCurrentLevel() {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(InGameAnalyticsProvider::LevelManagerTypeName);
  if (!type) return std::nullopt;
  // An unreadable session flag counts as no session, so the other properties are not touched.
  if (!Read<bool>(*type, InGameAnalyticsProvider::HasSessionProperty).value_or(false)) return std::nullopt;

  CurrentLevel level;
  level.index = Read<int>(*type, InGameAnalyticsProvider::CurrentLevelIndexProperty);
  if (!level.index)
    engine::Debug::LogError(
        "InGameAnalyticsProvider: the level manager's CurrentLevelIndex is not an int; "
        "\"LevelIndex\" is left out");
  if (auto tag = Read<std::string>(*type, InGameAnalyticsProvider::CurrentLevelIDProperty))
    level.tag = std::move(*tag);
  else
    engine::Debug::LogError(
        "InGameAnalyticsProvider: the level manager's CurrentLevelID is not a string; "
        "\"LevelTag\" is left out");
  return level;
}

// Which object of a touch's record stands for it.
enum class PickRule {
  Pressed,    // the parameters and touch ups: what took the press, else what last did
  TouchDown,  // what the ray cast hits now, else at the press, else as Pressed
};

engine::GameObject* Pick(const engine::PointerEventData& data, PickRule rule) {
  // When neither ray cast has an object, a touch down falls through to the Pressed rule below.
  if (rule == PickRule::TouchDown) {
    if (auto* hit = data.pointerCurrentRaycast.gameObject.Get()) return hit;
    if (auto* hit = data.pointerPressRaycast.gameObject.Get()) return hit;
  }
  if (auto* pressed = data.pointerPress.Get()) return pressed;
  return InGameAnalyticsProvider::LastPressOfTouch(data);
}

// A button first, then a click, down or up handler, each in the object and then its parents.
engine::GameObject* FindControl(engine::GameObject* object) {
  // The kind of control outranks closeness: for an icon with its own click handler inside a
  // Button, the Button is found.
  if (auto* found = engine::EventSystem::GetEventHandler<engine::Button>(object)) return found;
  if (auto* found = engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(object)) return found;
  if (auto* found = engine::EventSystem::GetEventHandler<engine::IPointerDownHandler>(object)) return found;
  return engine::EventSystem::GetEventHandler<engine::IPointerUpHandler>(object);
}

// Only the direct parent is added: "Play" under "Menu" under "Canvas" gives "Menu/Play", and a
// root object gives its bare name.
std::string ControlName(const engine::GameObject& control) {
  const engine::Transform* parent = control.transform().parent();
  return parent ? parent->gameObject().name() + "/" + control.name() : control.name();
}

// Newest touch first; "" when none of them is on a control, or the event system knows no touch.
std::string FindControlName(int touchCount, PickRule rule) {
  // With three touches the indices run 2, 1, 0. A touch with no object or no control passes the
  // search on to an older one, but a touch without a record ends it.
  for (int index = touchCount - 1; index >= 0; --index) {
    const engine::PointerEventData* data = InGameAnalyticsProvider::GetLastPointerEventDataForPointer(index);
    if (!data) return {};
    engine::GameObject* picked = Pick(*data, rule);
    if (!picked) continue;
    if (engine::GameObject* control = FindControl(picked)) return ControlName(*control);
  }
  return {};
}

}  // namespace

void InGameAnalyticsProvider::Initialize() {
  // The flag goes up before anything else, because the touch handlers reach
  // GetLastPointerEventDataForPointer, which calls Initialize while it is down.
  if (statics->_isInitialized) return;
  statics->_isInitialized = true;
  Zembrio::Orvelle::TouchTrackingManager::TouchDownTracked.Add(&InGameAnalyticsProvider::OnTouchDownTracked);
  Zembrio::Orvelle::TouchTrackingManager::TouchUpTracked.Add(&InGameAnalyticsProvider::OnTouchUpTracked);

  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  world->Get<engine::EventSystem>().PointerPressed.Add(&InGameAnalyticsProvider::OnPointerPressed);

  // The delay runs off the main thread; the level is read on it, in the frame
  // after the delay, so the level manager is never read from two threads. A
  // world torn down first stops the thread before its queue goes.
  statics->_startupLevelRead = std::jthread([world](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a stray wake-up cannot end the wait: it lasts 10 ms unless a
    // stop is requested. The mutex guards no data; the wait merely needs a lock.
    wake.wait_for(lock, stop, std::chrono::milliseconds(10), [] { return false; });
    if (stop.stop_requested()) return;
    world->Post([] {
      if (const auto level = ReadCurrentLevel(); level && level->index) statics->_lastLevelIndex = *level->index;
    });
  });
}

Zembrio::Orvelle::AnalyticsParameters InGameAnalyticsProvider::GetGameProgressTracingParameters() {
  Zembrio::Orvelle::AnalyticsParameters parameters;
  const engine::World* world = engine::World::CurrentOrNull();
  std::string triggerAction = world ? FindControlName(engine::Input::touchCount(), PickRule::Pressed) : std::string();
  // The cached name covers the time after the finger has left the screen. It carries the down or
  // up prefix, while a live touch gives the bare name.
  if (triggerAction.empty()) triggerAction = statics->_manuallyTrackedName;
  if (!triggerAction.empty()) parameters["TriggerAction"] = std::move(triggerAction);

  const auto level = ReadCurrentLevel();
  if (level && level->index) parameters["LevelIndex"] = *level->index;
  // Written even without a session, unlike the two level parameters around it, which are left out
  // when unknown.
  parameters["PrevOppLevelIndex"] = statics->_lastLevelIndex;
  if (level && !level->tag.empty()) parameters["LevelTag"] = level->tag;
  return parameters;
}

void InGameAnalyticsProvider::UpdateLastLevelIndex() {
  // Without a session or a readable index the former value stays, so the previous level survives
  // the end of its session.
  if (const auto level = ReadCurrentLevel(); level && level->index) statics->_lastLevelIndex = *level->index;
}

void InGameAnalyticsProvider::GetCurrentLevelIndex(const std::function<void(int)>& action) {
  if (!action) return;
  // The action is called before this returns, or not at all when no index can be read.
  if (const auto level = ReadCurrentLevel(); level && level->index) action(*level->index);
}

void InGameAnalyticsProvider::GetCurrentLevelTag(const std::function<void(const std::string&)>& action) {
  if (!action) return;
  if (const auto level = ReadCurrentLevel(); level && !level->tag.empty()) action(level->tag);
}

const engine::PointerEventData* InGameAnalyticsProvider::GetLastPointerEventDataForPointer(int pointerOrTouchId) {
  if (!statics->_isInitialized) Initialize();
  if (pointerOrTouchId < 0 || !engine::World::CurrentOrNull()) return nullptr;
  engine::EventSystem* events = engine::EventSystem::current();
  // The argument is a position in the current touch list, not a finger id. It is checked against
  // the count, then translated: position 0 may belong to finger 3, and the event system's record
  // is looked up under 3.
  if (!events || pointerOrTouchId >= engine::Input::touchCount()) return nullptr;
  return events->GetPointerData(engine::Input::GetTouch(pointerOrTouchId).fingerId);
}

void InGameAnalyticsProvider::OnPointerPressed(int fingerId, engine::GameObject* pressed, engine::GameObject*) {
  // One entry per finger: a new press replaces the finger's former one.
  statics->_touchPresses[fingerId] = pressed;
}

engine::GameObject* InGameAnalyticsProvider::LastPressOfTouch(const engine::PointerEventData& data) {
  // An entry for the finger decides the result even if its object yields null; `lastPress` is used
  // only for a finger with no recorded press.
  if (auto it = statics->_touchPresses.find(data.pointerId); it != statics->_touchPresses.end())
    return it->second.Get();
  return data.lastPress.Get();
}

void InGameAnalyticsProvider::OnTouchDownTracked(int touchCount) {
  // Cleared first, so a touch that lands on no control does not leave the name of an earlier one
  // behind.
  statics->_manuallyTrackedName.clear();
  if (auto name = FindControlName(touchCount, PickRule::TouchDown); !name.empty())
    statics->_manuallyTrackedName = std::string(CachedDownPrefix) + name;
}

void InGameAnalyticsProvider::OnTouchUpTracked(int touchCount) {
  // Nothing is cleared here: a release over no control keeps the name cached by the touch down.
  if (auto name = FindControlName(touchCount, PickRule::Pressed); !name.empty())
    statics->_manuallyTrackedName = std::string(CachedUpPrefix) + name;
}

}  // namespace AnalyticBindings
