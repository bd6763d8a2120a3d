#pragma once
// The listener list of a UI control (button clicks, later toggles and fields):
// an Event with the add/remove/invoke names UI code is written with.
#include <functional>

#include "platform/engine/Event.h"

namespace engine {

template <typename... Args>
class UIEvent {
 public:
  EventToken AddListener(std::function<void(Args...)> listener) { return _event.Add(std::move(listener)); }
  // Dropped once `owner` is destroyed.
  EventToken AddListener(const Object* owner, std::function<void(Args...)> listener) {
    return _event.Add(owner, std::move(listener));
  }
  template <typename C, typename R>
  EventToken AddListener(C* receiver, R (C::*member)(Args...)) {
    return _event.Add(receiver, member);
  }
  void RemoveListener(EventToken token) { _event.Remove(token); }
  template <typename C, typename R>
  void RemoveListener(C* receiver, R (C::*member)(Args...)) {
    _event.Remove(receiver, member);
  }
  void RemoveAllListeners() { _event.Clear(); }
  void Invoke(Args... args) const { _event.Raise(args...); }
  std::size_t listenerCount() const { return _event.Count(); }

 private:
  Event<Args...> _event;
};

}  // namespace engine
