#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/engine/World.h"

using namespace engine;

namespace {

struct Marker : Component {};

// What a scene query must find: every live object active in a scene (not the
// assets'), not being destroyed, in creation order.
std::vector<Marker*> Expected(const World& world) {
  std::vector<Marker*> out;
  for (const auto& o : world.AllObjects())
    if (o->IsAlive() && !o->IsBeingDestroyed() && o->activeInHierarchy() && o->scene() &&
        o->scene()->name() != "Assets")
      for (Marker* m : o->GetComponents<Marker>()) out.push_back(m);
  return out;
}

}  // namespace

// The queries walk a list of active objects kept beside the objects; random
// activation, parenting, scene moves, destruction and compaction must leave it
// answering what a walk over every object would.
TEST(ActiveObjectQueryTest, QueriesFindWhatAWalkOverEveryObjectFinds) {
  World world;
  std::mt19937 random(42);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<Weak<GameObject>> made;
  auto anyAlive = [&]() -> GameObject* {
    for (int tries = 0; tries < 8 && !made.empty(); ++tries)
      if (GameObject* g = made[static_cast<std::size_t>(pick(static_cast<int>(made.size())))].Get()) return g;
    return nullptr;
  };
  for (int round = 0; round < 3000; ++round) {
    GameObject* target = anyAlive();
    switch (pick(9)) {
      case 0:
      case 1: {
        auto& g = world.CreateObject("o" + std::to_string(round), target && pick(2) ? &target->transform() : nullptr);
        if (pick(3)) g.AddComponent<Marker>();
        made.emplace_back(&g);
        break;
      }
      case 2:
        if (target) target->SetActive(!target->activeSelf());
        break;
      case 3:
        if (GameObject* parent = anyAlive(); target && parent && !parent->transform().IsChildOf(target->transform()))
          target->transform().SetParent(pick(4) ? &parent->transform() : nullptr, false);
        break;
      case 4:
        if (target) world.Destroy(target);
        break;
      case 5:
        if (target && pick(4) == 0) world.MoveToAssets(*target);
        break;
      case 6:
        if (target) world.DontDestroyOnLoad(*target);
        break;
      case 7:
        world.Step(1.0f / 60.0f);  // destroys what was asked and compacts the list
        break;
      default:
        if (target) world.Destroy(target->GetComponent<Marker>());
        break;
    }
    ASSERT_EQ(world.FindObjectsOfType<Marker>(), Expected(world)) << "round " << round;
    const std::vector<Marker*> expected = Expected(world);
    ASSERT_EQ(world.FindObjectOfType<Marker>(), expected.empty() ? nullptr : expected.front()) << "round " << round;
    if (target && target->IsAlive()) {
      const bool findable = target->activeInHierarchy() && !target->IsBeingDestroyed() && target->scene() &&
                            target->scene()->name() != "Assets";
      GameObject* found = world.Find(target->name());
      ASSERT_EQ(found == target, findable) << "round " << round;
    }
  }
}
