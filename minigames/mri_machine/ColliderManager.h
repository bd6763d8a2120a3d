#pragma once
// A set of colliders a scene event can switch together: Initialize hides the
// object and turns them off, Activate shows it and turns them on.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

class ColliderManager : public engine::Component {
 public:
  ColliderManager() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<engine::BoxCollider>> _colliderList;

  void Initialize() { Switch(false); }
  void Activate() { Switch(true); }

 private:
  void Switch(bool on) {
    gameObject().SetActive(on);
    for (const auto& weak : _colliderList)
      if (engine::BoxCollider* collider = weak.Get()) collider->SetEnabled(on);
  }
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
