#include <gtest/gtest.h>

#include <vector>

#include "platform/sdk/DueAnswers.h"

namespace engine::sdk {
namespace {

// Answers come in due order whatever order they were asked in, ties in asking
// order; one scheduled while answers are delivered waits for the next delivery.
TEST(DueAnswers, DeliveredInDueOrderAndNotBeforeTheirTime) {
  DueAnswers answers;
  std::vector<int> got;
  answers.Schedule(0.5, [&] { got.push_back(1); });
  answers.Schedule(0.1, [&] { got.push_back(2); });
  answers.Schedule(0.5, [&] { got.push_back(3); });
  answers.Schedule(2.0, [&] { got.push_back(4); });
  answers.Schedule(0.1, [&] {
    got.push_back(5);
    answers.Schedule(0.0, [&] { got.push_back(6); });
  });
  answers.DeliverDue(0.05);
  EXPECT_TRUE(got.empty());
  answers.DeliverDue(1.0);
  EXPECT_EQ(got, (std::vector<int>{2, 5, 1, 3}));
  answers.DeliverDue(1.0);
  EXPECT_EQ(got, (std::vector<int>{2, 5, 1, 3, 6}));
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace engine::sdk
