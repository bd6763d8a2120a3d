#pragma once
// Multicast events with the delegate rules the game relies on: handlers run in
// the order added, the same handler may be added twice, removal by identity
// takes the last match, and a raise runs over the list as it was when the
// raise began (copy-on-write, so a raise costs no allocation).
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// Identifies a lambda handler for removal.
struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EventToken&) const = default;
};

namespace detail {

struct NullMutex {
  void lock() {}
  void unlock() {}
};

// Identity of a bound handler: the receiver and the member (or free) function.
struct HandlerKey {
  const void* receiver = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> function{};

  bool operator==(const HandlerKey& o) const {
    return receiver == o.receiver && function == o.function && (type == o.type || (type && o.type && *type == *o.type));
  }
  bool Empty() const { return type == nullptr; }

  template <typename F>
  static HandlerKey Of(const void* receiver, F f) {
    static_assert(sizeof(F) <= sizeof(function), "function pointer too large for a handler key");
    HandlerKey key;
    key.receiver = receiver;
    key.type = &typeid(F);
    std::memcpy(key.function.data(), &f, sizeof(F));
    return key;
  }
};

std::uint64_t NextEventToken();

template <typename T>
const Object* AsObject(const T* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return p;
  else
    return nullptr;
}

}  // namespace detail

template <typename Mutex, typename... Args>
class BasicEvent {
 public:
  using Handler = std::function<void(Args...)>;

  BasicEvent() = default;
  BasicEvent(const BasicEvent&) = delete;
  BasicEvent& operator=(const BasicEvent&) = delete;

  // A lambda or callable; removed with the returned token.
  EventToken Add(Handler handler) { return AddEntry(std::move(handler), {}, nullptr); }

  // A callable whose life is tied to an object: dropped once that object is destroyed.
  EventToken Add(const Object* owner, Handler handler) { return AddEntry(std::move(handler), {}, owner); }

  // A member function; removable by the same (receiver, member) pair. When the
  // receiver is an engine object the handler is dropped once it is destroyed.
  template <typename C, typename R>
  EventToken Add(C* receiver, R (C::*member)(Args...)) {
    return AddEntry([receiver, member](Args... a) { (receiver->*member)(std::forward<Args>(a)...); },
                    detail::HandlerKey::Of(receiver, member), detail::AsObject(receiver));
  }

  // A free or static function; removable by the same pointer. (A template, so a
  // captureless lambda goes to the callable overload instead of being ambiguous.)
  template <typename F>
  requires std::is_same_v<F, void (*)(Args...)> EventToken Add(F function) {
    return AddEntry(function, detail::HandlerKey::Of(nullptr, function), nullptr);
  }

  EventToken operator+=(Handler handler) { return Add(std::move(handler)); }

  void Remove(EventToken token) {
    if (!token) return;
    RemoveLast([&](const Entry& e) { return e.token == token; });
  }

  template <typename C, typename R>
  void Remove(C* receiver, R (C::*member)(Args...)) {
    const auto key = detail::HandlerKey::Of(receiver, member);
    RemoveLast([&](const Entry& e) { return e.key == key; });
  }

  template <typename F>
  requires std::is_same_v<F, void (*)(Args...)>
  void Remove(F function) {
    const auto key = detail::HandlerKey::Of(nullptr, function);
    RemoveLast([&](const Entry& e) { return e.key == key; });
  }

  // Calls every handler present when the raise began, in order. Handlers of
  // destroyed objects are skipped. Arguments are passed as lvalues to each.
  void Raise(Args... args) const {
    ListPtr list;
    {
      std::lock_guard lock(_mutex);
      list = _list;
    }
    if (!list) return;
    for (const Entry& e : *list) {
      if (e.bound && e.life.expired()) continue;
      e.handler(args...);
    }
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  // Live handlers (those of destroyed objects do not count).
  std::size_t Count() const {
    std::lock_guard lock(_mutex);
    if (!_list) return 0;
    std::size_t n = 0;
    for (const Entry& e : *_list)
      if (!e.bound || !e.life.expired()) ++n;
    return n;
  }
  bool HasHandlers() const { return Count() > 0; }

  void Clear() {
    std::lock_guard lock(_mutex);
    _list.reset();
  }

 private:
  struct Entry {
    EventToken token;
    Handler handler;
    detail::HandlerKey key;
    std::weak_ptr<const Object*> life;
    bool bound = false;
  };
  using List = std::vector<Entry>;
  using ListPtr = std::shared_ptr<const List>;

  EventToken AddEntry(Handler handler, detail::HandlerKey key, const Object* owner) {
    if (!handler) return {};
    Entry entry{EventToken{detail::NextEventToken()}, std::move(handler), key, {}, owner != nullptr};
    if (owner) entry.life = owner->LifeToken();
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<List>();
    if (_list) {
      next->reserve(_list->size() + 1);
      for (const Entry& e : *_list)
        if (!e.bound || !e.life.expired()) next->push_back(e);
    }
    next->push_back(std::move(entry));
    const EventToken token = next->back().token;
    _list = std::move(next);
    return token;
  }

  template <typename Pred>
  void RemoveLast(Pred pred) {
    std::lock_guard lock(_mutex);
    if (!_list) return;
    for (std::size_t i = _list->size(); i-- > 0;) {
      if (!pred((*_list)[i])) continue;
      auto next = std::make_shared<List>(*_list);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      _list = next->empty() ? nullptr : std::move(next);
      return;
    }
  }

  mutable Mutex _mutex;
  ListPtr _list;
};

template <typename... Args>
using Event = BasicEvent<detail::NullMutex, Args...>;

// Safe to add, remove and raise from any thread.
template <typename... Args>
using ConcurrentEvent = BasicEvent<std::mutex, Args...>;

// A signal that happens once: after the raise, adding a handler calls it at
// once with the raised arguments instead of storing it.
template <typename... Args>
class LatchedEvent {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Add(Handler handler) {
    if (_raised) {
      std::apply(handler, *_raised);
      return {};
    }
    return _event.Add(std::move(handler));
  }
  template <typename C, typename R>
  EventToken Add(C* receiver, R (C::*member)(Args...)) {
    if (_raised) {
      std::apply([&](auto&... a) { (receiver->*member)(a...); }, *_raised);
      return {};
    }
    return _event.Add(receiver, member);
  }
  void Remove(EventToken token) { _event.Remove(token); }
  template <typename C, typename R>
  void Remove(C* receiver, R (C::*member)(Args...)) {
    _event.Remove(receiver, member);
  }

  void Raise(Args... args) {
    _raised.emplace(args...);
    _event.Raise(args...);
  }
  bool HasBeenRaised() const { return _raised.has_value(); }
  std::size_t Count() const { return _event.Count(); }
  void Clear() {
    _event.Clear();
    _raised.reset();
  }

 private:
  Event<Args...> _event;
  std::optional<std::tuple<std::decay_t<Args>...>> _raised;
};

}  // namespace engine
