#pragma once
// The surgeon's speech bubble: opens on each request and shows that stage's
// instrument icon in place of the previous one.
#include <vector>

#include "minigames/asist_the_surgeon/BubbleBehaviour.h"
#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class BubbleManager : public engine::Component, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    report.Need("_sprite", static_cast<bool>(_sprite));
    report.Need("_bubbleAnim", static_cast<bool>(_bubbleAnim));
  }

  BubbleManager() : Component(NoUpdates{}) {}

  void Init(const std::vector<engine::Weak<BubbleBehaviour>>& bubbleBehaviours);
  // Shows the next request.
  void ActivateBubble();

  int ShownCount() const { return _currBubbleCount; }

  // Set with the scene.
  engine::Weak<engine::SpriteRenderer> _sprite;
  engine::Weak<engine::Animator> _bubbleAnim;

 private:
  std::vector<engine::Weak<BubbleBehaviour>> _bubbleBehaviours;
  int _currBubbleCount = 0;
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
