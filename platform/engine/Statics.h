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
#include <new>

#include "platform/engine/StaticReset.h"

namespace engine {

// The struct lives in storage of its own rather than a std::optional: the
// optional's constraints ask whether T can be built while the class that holds
// the statics is still incomplete, which clang answers no for member initialisers.
template <typename T>
class Statics {
 public:
  Statics() {
    Construct();
    StaticReset::Register([this] { Reset(); });  // in place: members need not be assignable
  }
  ~Statics() { Get().~T(); }
  Statics(const Statics&) = delete;
  Statics& operator=(const Statics&) = delete;

  // Back to a fresh T now, as the next world would start (a test that stands for a restart).
  void Reset() {
    Get().~T();
    Construct();
  }

  T& operator*() { return Get(); }
  const T& operator*() const { return Get(); }
  T* operator->() { return &Get(); }
  const T* operator->() const { return &Get(); }

 private:
  void Construct() { ::new (static_cast<void*>(_storage)) T(); }
  T& Get() { return *std::launder(reinterpret_cast<T*>(_storage)); }
  const T& Get() const { return *std::launder(reinterpret_cast<const T*>(_storage)); }

  alignas(T) unsigned char _storage[sizeof(T)];
};

}  // namespace engine
