#pragma once
// The notification service of the cloud platform, reduced to its start-up
// signal: Initialized gates the remote-configuration time-out. No permission is
// asked and nothing is sent to the platform.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace Zembrio::Orvelle {

class NotificationManager {
 public:
  // Adding a handler once the service is initialised also calls it at once;
  // either way it stays subscribed and hears every later Initialize.
  class InitializedEvent {
   public:
    engine::EventToken Add(std::function<void()> handler);
    template <typename C, typename R>
    engine::EventToken Add(C* receiver, R (C::*member)()) {
      const engine::EventToken token = _event.Add(receiver, member);
      if (statics->_isInitialized) (receiver->*member)();
      return token;
    }
    void Remove(engine::EventToken token) { _event.Remove(token); }
    template <typename C, typename R>
    void Remove(C* receiver, R (C::*member)()) {
      _event.Remove(receiver, member);
    }
    std::size_t Count() const { return _event.Count(); }

   private:
    friend class NotificationManager;
    engine::Event<> _event;
  };

 private:
  struct StaticState {
    InitializedEvent Initialized;
    bool _isInitialized = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static inline InitializedEvent& Initialized = statics->Initialized;
  static bool IsInitialized() { return statics->_isInitialized; }

  static void Initialize();
};

}  // namespace Zembrio::Orvelle
