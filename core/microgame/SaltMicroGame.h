#pragma once
// A micro game that shows itself through ISaltScripts: its root is the template's
// holder object (the parent of the manager's object) and its content sits under
// _mainObject; both are switched together.
#include "core/microgame/MicroGameManager.h"
#include "core/ui/ISaltScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class SaltMicroGame : public MicroGameManager, public UI::ISaltScripts {
 public:
  // ---- set with the template ----
  engine::Weak<engine::GameObject> _mainObject;

  engine::GameObject* ParentObject() const override {
    const engine::Transform* parent = gameObject().transform().parent();
    return parent ? &parent->gameObject() : nullptr;
  }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override {
    if (engine::GameObject* main = MainObject()) main->SetActive(true);
    if (engine::GameObject* parent = ParentObject()) parent->SetActive(true);
  }
  void Disable() override {
    if (engine::GameObject* main = MainObject()) main->SetActive(false);
    if (engine::GameObject* parent = ParentObject()) parent->SetActive(false);
  }
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
