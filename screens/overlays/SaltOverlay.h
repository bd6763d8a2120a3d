#pragma once
// The show-and-hide of the small overlays: the overlay's object sits in a holder
// object and shows its content under _mainObject; both are switched together.
#include "core/ui/ISaltScripts.h"
#include "core/ui/OverlayUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

class SaltOverlay : public MiniGameSystem::UI::OverlayUI, public MiniGameSystem::UI::ISaltScripts {
 public:
  // ---- set with the template ----
  engine::Weak<engine::GameObject> _mainObject;

  engine::GameObject* ParentObject() const override {
    const engine::Transform* parent = gameObject().transform().parent();
    return parent ? &parent->gameObject() : nullptr;
  }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override { SetShown(true); }
  void Disable() override { SetShown(false); }

 protected:
  void OnInitialize() override { Disable(); }

 private:
  void SetShown(bool shown) {
    if (engine::GameObject* parent = ParentObject()) parent->SetActive(shown);
    if (engine::GameObject* main = MainObject()) main->SetActive(shown);
  }
};
