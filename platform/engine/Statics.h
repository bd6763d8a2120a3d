#pragma once
// The statics of one class kept as one struct whose member initialisers are
// their defaults. Every world puts the struct back to a fresh T (through
// StaticReset), so a static added to the struct is reset with no line written
// for it, and none can be forgotten the way a hand-written reset forgets one.
// A public static keeps its name as a reference into the struct:
//   static inline engine::Event<>& OnSessionCountChanged = statics->OnSessionCountChanged;
// Members are destroyed in reverse order, so a thread that writes into the
// struct is declared after what it writes, and is joined first.
//
//   class SessionCounter {
//     struct StaticState { engine::Event<> OnSessionCountChanged; bool started = false; };
//     static inline engine::Statics<StaticState> statics;
//     ...  statics->started = true;
//   };
#include <optional>

#include "platform/engine/StaticReset.h"

namespace engine {

template <typename T>
class Statics {
 public:
  Statics() : _value(std::in_place) {
    StaticReset::Register([this] { _value.emplace(); });  // in place: members need not be assignable
  }
  Statics(const Statics&) = delete;
  Statics& operator=(const Statics&) = delete;

  // Back to a fresh T now, as the next world would start (a test that stands for a restart).
  void Reset() { _value.emplace(); }

  T& operator*() { return *_value; }
  const T& operator*() const { return *_value; }
  T* operator->() { return &*_value; }
  const T* operator->() const { return &*_value; }

 private:
  std::optional<T> _value;
};

}  // namespace engine
