#pragma once
// Collider layouts the growth and peer benchmarks share: n unit boxes 1.2 apart,
// in a square grid or in one column; every tenth (or every `moverEvery`th) moves
// back and forth along x by half a unit and is a trigger, so it meets its
// neighbours now and then.
#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace bench {

enum class Layout { Grid, Column };

inline engine::Vector3 BoxPosition(int i, int n, Layout layout) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  return layout == Layout::Grid ? engine::Vector3(1.2f * float(i % side), 1.2f * float(i / side), 0)
                                : engine::Vector3(0, 1.2f * float(i), 0);
}

inline bool IsMover(int i, int moverEvery = 10) { return i % moverEvery == 0; }

// The mover's offset along x at fixed step `step` (0.02 s each).
inline float MoverOffset(int step) { return 0.5f * std::sin(0.02f * float(step) * 3.0f); }

// Moves its kinematic trigger body back and forth along x.
struct Shuttle : engine::Component {
  engine::Rigidbody* body = nullptr;
  engine::Vector3 home{0};
  int step = 0;
  void FixedUpdate() override { body->MovePosition(home + engine::Vector3(MoverOffset(++step), 0, 0)); }
};

// The layout's boxes in our engine, the movers as shuttling kinematic triggers.
inline void BuildColliders(engine::World& world, int n, Layout layout, int moverEvery = 10) {
  for (int i = 0; i < n; ++i) {
    const engine::Vector3 at = BoxPosition(i, n, layout);
    auto& g = world.CreateObject("box");
    g.transform().SetPosition(at);
    auto& box = g.AddComponent<engine::BoxCollider>();
    if (!IsMover(i, moverEvery)) continue;
    box.isTrigger = true;
    auto& body = g.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    auto& shuttle = g.AddComponent<Shuttle>();
    shuttle.body = &body;
    shuttle.home = at;
  }
}

}  // namespace bench
