#pragma once
// A metal object on the patient: once its stage has started, a tap takes it
// off (once): its collider goes, it plays its way out and says it was found.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/EventHandlers.h"
#include "platform/physics/Collider.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

class CollectableBehaviour : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public Common::WiredComponent {
 public:
  static constexpr std::string_view OutState = "ObjectOut";

  CollectableBehaviour() : Component(NoUpdates{}) {}

  engine::Event<> OnItemFound;

  // Set with the scene.
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::BoxCollider> _collider;

  // Tappable from now on.
  void Init();
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& /*data*/) override {}
  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _isClicked = false;
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
