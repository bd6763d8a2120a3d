#pragma once
// One spine in the skin. Fetched by the vacuum it stops taking contacts, tells
// its master at once, and a moment later shrinks and flies to the vacuum's
// point, where it vanishes.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class SingleSpike : public engine::Component, public SingleSpikeSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view FetchTrigger = "Fetch";

  // The parent's animator and the spine's own collider.
  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::CapsuleCollider> _capsuleCollider;
  engine::Event<> OnFetch;
  bool isFetched = false;
  engine::Weak<engine::Transform> fetchTransform;
  bool startMove = true;  // not read

  // Takes its own collider and its parent's animator, as set up with the scene.
  void SetUpFromScene();
  void Fetch(engine::Transform& point);
  void Update() override;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _arrived = false;
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
