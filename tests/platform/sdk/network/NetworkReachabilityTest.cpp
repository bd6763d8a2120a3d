/*
 * Checks the simulated network state that a World provides: it starts reachable, follows what a
 * test sets, and does not carry over into the next World.
 */
#include "platform/sdk/network/NetworkReachability.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace engine::sdk {
namespace {

TEST(NetworkReachabilityTest, OnlineUntilATestTakesItOffline) {
  World world;
  NetworkReachability& network = world.Get<NetworkReachability>();
  // Current() must lead to the object of the living world, since callers reach it without holding
  // a World.
  EXPECT_EQ(&NetworkReachability::Current(), &network);
  EXPECT_EQ(network.Query(), InternetReachability::ReachableViaLocalAreaNetwork);

  network.SetOnline(false);
  EXPECT_FALSE(network.IsReachable());
  EXPECT_EQ(network.Query(), InternetReachability::NotReachable);

  network.SetReachability(InternetReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(network.IsReachable());
  // Two Query() calls were made; the IsReachable() calls in between are not counted.
  EXPECT_EQ(network.QueryCount(), 2);
}

TEST(NetworkReachabilityTest, EachWorldStartsOnline) {
  {
    // The offline world is gone before the next is made, so a state kept outside the world would
    // show up below.
    World world;
    world.Get<NetworkReachability>().SetOnline(false);
  }
  World world;
  EXPECT_TRUE(NetworkReachability::Current().IsReachable());
}

}  // namespace
}  // namespace engine::sdk
