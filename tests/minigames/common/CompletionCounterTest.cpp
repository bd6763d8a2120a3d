// Completion counters raise their own completion once, at their threshold.
#include <vector>

#include <gtest/gtest.h>

#include "minigames/common/CompletionCounter.h"

namespace {

using MiniGames::Common::CompletionCounter;
using Threshold = CompletionCounter::Threshold;

// Checks when a CompletionCounter raises OnCompleted for each way of reading its threshold value.
// Every case watches six fresh events, raises them one after another and records the count at the
// moment of completion.
TEST(CompletionCounterTest, EachThresholdFormCompletesOnceAtItsCount) {
  struct Case {
    const char* what;
    Threshold threshold;
    int value;
    int completesAt;  // items done when the completion is raised
  };
  const Case cases[] = {
      {"a total compared for equality", Threshold::EqualsTotal, 3, 3},
      {"the items, greater or equal", Threshold::AtLeastItems, 4, 4},
      {"the items minus one", Threshold::ItemsMinusOne, 5, 4},
      {"the items minus one, of a single item", Threshold::ItemsMinusOne, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Six items are more than any case needs, so the raises after the threshold show that the
    // completion is not repeated. For ItemsMinusOne, 5 completes at 4, but 1 completes at 1, not
    // at 0.
    std::vector<engine::Event<>> items(6);
    CompletionCounter counter(c.threshold, c.value);
    for (auto& item : items) counter.Watch(item);
    int completions = 0;
    int doneAtCompletion = -1;
    counter.OnCompleted.Add([&] {
      ++completions;
      doneAtCompletion = counter.Counter();
    });
    for (auto& item : items) item.Raise();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(doneAtCompletion, c.completesAt);
  }
}

}  // namespace
