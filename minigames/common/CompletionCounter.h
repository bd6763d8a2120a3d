#pragma once
// The completion-counter idiom: one handler on each item's completion event
// counts up, and when the count reaches the threshold the counter raises its
// own completion once. No decrement, no reset: an item marks itself done first,
// so it raises at most once.
#include "platform/engine/Event.h"

namespace MiniGames::Common {

class CompletionCounter {
 public:
  enum class Threshold {
    EqualsTotal,    // count == total (a serialized total)
    AtLeastItems,   // count >= items
    ItemsMinusOne,  // count >= items - 1 (one item may stay undone)
  };

  engine::Event<> OnCompleted;

  CompletionCounter(Threshold threshold, int totalOrItems) : _threshold(threshold), _value(totalOrItems) {}

  // Subscribes the counting handler to one item's completion event.
  template <typename... Args>
  void Watch(engine::Event<Args...>& itemCompleted) {
    itemCompleted.Add([this](Args...) { Count(); });
  }
  void Count();

  int Counter() const { return _counter; }
  bool Completed() const { return _completed; }

 private:
  bool Reached() const;

  Threshold _threshold;
  int _value;
  int _counter = 0;
  bool _completed = false;
};

}  // namespace MiniGames::Common
