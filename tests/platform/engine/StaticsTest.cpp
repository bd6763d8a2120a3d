/*
 * Checks that static state held through Statics returns to its struct's defaults when a new world
 * is created, including an event that cannot be assigned and so must lose its handlers in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"
#include "platform/engine/World.h"

namespace {

struct Manager {
  struct StaticState {
    int level = 1;
    std::string name = "none";
    engine::Event<int> Changed;  // not assignable: reset in place
  };
  static inline engine::Statics<StaticState> statics;
};

}  // namespace

TEST(StaticsTest, EveryWorldStartsFromTheStructsDefaults) {
  {
    engine::World world;
    Manager::statics->level = 9;
    Manager::statics->name = "set";
    Manager::statics->Changed.Add([](int) {});
  }
  engine::World world;
  EXPECT_EQ(Manager::statics->level, 1);
  EXPECT_EQ(Manager::statics->name, "none");
  EXPECT_EQ(Manager::statics->Changed.Count(), 0u);
}
