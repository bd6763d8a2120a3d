#pragma once
// A piece the clipper or the drill flings off the nail: marked removed on its
// first contact, so it is never counted twice, then thrown with a random
// velocity and spin under gravity and destroyed a moment later.
#include "minigames/nail_repair/NailRepairSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

class DirtObject : public engine::Component, public DirtObjectSettings {
 public:
  bool Removed = false;
  engine::Weak<engine::Rigidbody> rb;

  void Awake() override;
  void DestroyDirtObject();

  // The piece of a collider that entered a tool's trigger, when it is still on the nail.
  static DirtObject* StillOnTheNail(engine::Collider& other);
};

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
