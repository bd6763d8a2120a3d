#include "minigames/common/CompletionCounter.h"

namespace MiniGames::Common {

void CompletionCounter::Count() {
  ++_counter;
  if (_completed || !Reached()) return;
  _completed = true;
  OnCompleted.Raise();
}

bool CompletionCounter::Reached() const {
  switch (_threshold) {
    case Threshold::EqualsTotal:
      return _counter == _value;
    case Threshold::AtLeastItems:
      return _counter >= _value;
    case Threshold::ItemsMinusOne:
      // At least: a single item still completes at its first count.
      return _counter >= _value - 1;
  }
  return false;
}

}  // namespace MiniGames::Common
