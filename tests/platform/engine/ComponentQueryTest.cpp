/*
 * Checks that components can be looked up by their own class, a base class or an interface, in the
 * order they were added and with the pointer adjusted to the type asked for. Small component types
 * combine Component with a separate interface, and the last test looks up again after a
 * destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"

using namespace engine;

namespace {

struct IHittable {
  virtual ~IHittable() = default;
  virtual int Hit() = 0;
};
struct Base : Component {
  int tag = 0;
};
// The interface sits second, so its pointer is not the component's.
struct Derived final : Base, IHittable {
  int Hit() override { return 7; }
};
struct Other : Component, IHittable {
  int Hit() override { return 3; }
};
struct Unrelated : Component {};

}  // namespace

TEST(ComponentQueryTest, QueriesByClassBaseAndInterfaceKeepOrderAndAddress) {
  World world;
  auto& go = world.CreateObject("o");
  auto& other = go.AddComponent<Other>();
  auto& derived = go.AddComponent<Derived>();
  derived.tag = 5;

  EXPECT_EQ(go.GetComponent<Derived>(), &derived);
  EXPECT_EQ(go.GetComponent<Base>(), &derived);
  // A type that was never added gives null, while the Transform below is found without having been
  // added by the test.
  EXPECT_EQ(go.GetComponent<Unrelated>(), nullptr);
  EXPECT_EQ(go.GetComponent<Transform>(), &go.transform());
  // Asked twice, from the cache the second time: the same answers.
  for (int round = 0; round < 2; ++round) {
    const auto hittable = go.GetComponents<IHittable>();
    ASSERT_EQ(hittable.size(), 2u);
    EXPECT_EQ(hittable[0], static_cast<IHittable*>(&other));
    EXPECT_EQ(hittable[1], static_cast<IHittable*>(&derived));
    EXPECT_EQ(hittable[1]->Hit(), 7);
    EXPECT_EQ(go.GetComponent<const Base>()->tag, 5);
  }
  EXPECT_EQ(world.FindObjectsOfType<IHittable>().size(), 2u);
}

TEST(ComponentQueryTest, ADestroyedComponentIsNoLongerFound) {
  World world;
  auto& go = world.CreateObject("o");
  go.AddComponent<Derived>();
  auto& second = go.AddComponent<Derived>();
  // The lookup returns the first Derived, so that one is destroyed and second remains. The step is
  // needed because destruction waits for the end of the frame.
  world.Destroy(go.GetComponent<Derived>());
  world.Step(0.02f);
  EXPECT_EQ(go.GetComponent<Base>(), &second);
}
