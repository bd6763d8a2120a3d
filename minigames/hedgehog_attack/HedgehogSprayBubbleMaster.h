#pragma once
// The foam on the wound: counts the bubble points the spray has covered; when
// all but one are, the healed look shows, the wound overlay fades out a moment
// later and the foam is complete, once.
#include <optional>
#include <vector>

#include "core/followers/BubbleTriggerPoint.h"
#include "minigames/common/CompletionCounter.h"
#include "minigames/common/Wiring.h"
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

using BubbleTriggerPoint = TattooCleaning_Minigame::TattooCleaningScripts::BubbleTriggerPoint;

class HedgehogSprayBubbleMaster : public engine::Component, public BubbleMasterSettings, public Common::WiredComponent {
 public:
  HedgehogSprayBubbleMaster() : Component(NoUpdates{}) {}

  std::vector<engine::Weak<BubbleTriggerPoint>> _bubbleTriggerPoints;
  engine::Weak<engine::GameObject> _foamPainterObject;  // not read
  engine::Weak<engine::MeshRenderer> woundFadeOutMeshRenderer;
  engine::Weak<engine::GameObject> lessWoundObject;
  engine::Event<> OnBubbleComplete;
  int _bubbleTriggered = 0;

  void InitBubbles();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void OnBubbleTriggered();
  void Complete();

  std::optional<Common::CompletionCounter> _counter;
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
