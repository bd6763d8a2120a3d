/*
 * Turns queued touch events into the polled touch list, the mouse mirror and pointer
 * notifications, once per InputPhase. The public touch and text calls only append to queues.
 * InputPhase ages the old list, filters each event through Accept, folds it into the list with
 * ApplyToTouches, and only then dispatches the accepted events to the EventSystem. The lists of
 * down and ignored fingers persist between frames, so a finger's later events are judged by how
 * its press was judged.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/EventSystem.h"
#include "platform/render/ScreenState.h"

namespace engine {

namespace {
// A touch that begins this soon after, and this near to, where the last one
// lifted counts as a further tap of it.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapInches = 0.1f;
constexpr float kUnknownDpi = 160.0f;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
void Erase(std::vector<int>& ids, int id) { std::erase(ids, id); }
}  // namespace

InputSystem::InputSystem(World& world)
    : _world(world), _events(world.Get<EventSystem>()), _screen(world.Get<ScreenState>()) {}

bool InputSystem::multiTouchEnabled() const { return _screen.multiTouchEnabled; }
void InputSystem::SetMultiTouchEnabled(bool enabled) { _screen.multiTouchEnabled = enabled; }

void InputSystem::TouchDown(int fingerId, Vector2 screenPos) { _queue.push_back({Kind::Down, fingerId, screenPos}); }
void InputSystem::TouchMove(int fingerId, Vector2 screenPos) { _queue.push_back({Kind::Move, fingerId, screenPos}); }
void InputSystem::TouchUp(int fingerId, Vector2 screenPos) { _queue.push_back({Kind::Up, fingerId, screenPos}); }
void InputSystem::TouchCancel(int fingerId) { _queue.push_back({Kind::Cancel, fingerId, {}}); }

const Touch* InputSystem::FindTouch(int fingerId) const {
  for (const Touch& t : _touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

Touch* InputSystem::Find(int fingerId) {
  for (Touch& t : _touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputSystem::InputPhase() {
  // Last frame's lifted touches leave the list; the rest hold still until an event says otherwise.
  std::erase_if(_touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  _mouseDownThisFrame = false;
  _mouseUpThisFrame = false;

  // Events queued by handlers during this dispatch belong to the next frame.
  std::vector<Queued> events;
  events.swap(_queue);
  std::vector<Queued> accepted;
  accepted.reserve(events.size());
  // Accept and ApplyToTouches alternate, in queue order, because each verdict depends on the
  // events before it: an up and then a down of finger 3 in one frame both pass, since the up has
  // already taken 3 out of _down.
  for (Queued& e : events) {
    if (!Accept(e)) continue;
    ApplyToTouches(e);
    // Copied only after ApplyToTouches, which fills in the position of a cancel.
    accepted.push_back(e);
  }
  // The polled list is complete before any handler runs, so handlers see this frame's touches.
  for (const Queued& e : accepted) {
    switch (e.kind) {
      case Kind::Down:
        _events.ProcessPress(e.fingerId, e.position);
        break;
      case Kind::Move:
        _events.ProcessMove(e.fingerId, e.position);
        break;
      case Kind::Up:
        _events.ProcessRelease(e.fingerId, e.position, false);
        break;
      case Kind::Cancel:
        _events.ProcessRelease(e.fingerId, e.position, true);
        break;
    }
  }
  // Still Stationary here means the finger had no accepted event this frame, so it has not been
  // dispatched above.
  for (const Touch& t : _touches)
    if (t.phase == TouchPhase::Stationary) _events.ProcessStationary(t.fingerId);
  std::vector<std::string> typed;
  typed.swap(_typed);
  // The selection is read again for each text, so a handler that moves it redirects the texts that
  // follow.
  for (const std::string& text : typed)
    EventSystem::Execute<ITextInputHandler>(_events.currentSelectedGameObject(),
                                            [&](ITextInputHandler& h) { h.OnTextInput(text); });
}

void InputSystem::TypeText(std::string text) { _typed.push_back(std::move(text)); }

// Updates _down and _ignored as it decides. An id is in at most one of them, and a lift removes it
// from either.
bool InputSystem::Accept(const Queued& e) {
  const int id = e.fingerId;
  // Tested first, so a filtered finger's moves and lift are dropped without the warning below.
  if (Contains(_ignored, id)) {
    if (e.kind == Kind::Up || e.kind == Kind::Cancel) Erase(_ignored, id);
    return false;
  }
  if (e.kind == Kind::Down) {
    if (Contains(_down, id)) {
      Debug::LogWarningFormat("Touch down of finger {} that is already down; ignored.", id);
      return false;
    }
    // Only new presses are filtered: fingers already held when multi-touch is switched off keep
    // reporting until they lift.
    if (!multiTouchEnabled() && !_down.empty()) {
      _ignored.push_back(id);
      return false;
    }
    _down.push_back(id);
    return true;
  }
  if (!Contains(_down, id)) {
    Debug::LogWarningFormat("Touch {} of finger {} that is not down; ignored.", e.kind == Kind::Move ? "move" : "up",
                            id);
    return false;
  }
  if (e.kind == Kind::Up || e.kind == Kind::Cancel) Erase(_down, id);
  return true;
}

void InputSystem::ApplyToTouches(Queued& e) {
  const double now = _world.Time().unscaledTime;
  // Null only for a down. Accept lets moves and lifts through only for ids in _down, and each of
  // those has an entry in _touches.
  Touch* t = Find(e.fingerId);
  switch (e.kind) {
    case Kind::Down: {
      // The finger lifted earlier this frame: the new touch takes its place at the end.
      if (t) std::erase_if(_touches, [&](const Touch& x) { return x.fingerId == e.fingerId; });
      Touch touch;
      touch.fingerId = e.fingerId;
      touch.position = e.position;
      touch.phase = TouchPhase::Began;
      // The allowed distance scales with the screen: 0.1 inch is 32 pixels at 320 dpi, and 16 when
      // the dpi is unknown. The negative start time keeps the first touch from counting as a
      // repeat.
      const bool again = _lastTapTime >= 0 && now - _lastTapTime <= kMultiTapSeconds &&
                         glm::distance(e.position, _lastTapPosition) <=
                             kMultiTapInches * (_screen.dpi > 0 ? _screen.dpi : kUnknownDpi);
      touch.tapCount = again ? _lastTapCount + 1 : 1;
      _touches.push_back(touch);
      // A second finger doesn't inherit the mouse when the first lifts; the next finger to go down
      // takes it.
      if (_mouseFinger < 0) {
        _mouseFinger = e.fingerId;
        _mouseDownThisFrame = true;
        _mousePosition = e.position;
      }
      break;
    }
    case Kind::Move:
      // Summed over the frame's events: moves from x 10 to 15 and then 12 leave a delta of 2.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (_mouseFinger == e.fingerId) _mousePosition = e.position;
      break;
    case Kind::Up:
    case Kind::Cancel: {
      if (e.kind == Kind::Cancel) e.position = t->position;  // a cancel lifts where the finger was
      const Vector2 at = e.position;
      t->deltaPosition += at - t->position;
      t->position = at;
      t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      // A canceled touch leaves the tap record alone, so it neither starts nor extends a series of
      // taps.
      if (e.kind == Kind::Up) {
        _lastTapTime = now;
        _lastTapPosition = at;
        _lastTapCount = t->tapCount;
      }
      if (_mouseFinger == e.fingerId) {
        _mouseFinger = -1;
        // A tap that begins and ends in one frame sets both the down and up flags, while
        // mouseButton() already reads false.
        _mouseUpThisFrame = true;
        _mousePosition = at;
      }
      break;
    }
  }
}

}  // namespace engine
