/*
 * Turns the events of single bubble points into one completion of the foam scene. InitBubbles
 * subscribes and sets up the counter, so it has to run before the spray starts; the last needed
 * point then leads through the counter to Complete.
 */
#include "minigames/hedgehog_attack/HedgehogSprayBubbleMaster.h"

#include "minigames/common/DelayedCall.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

void HedgehogSprayBubbleMaster::InitBubbles() {
  for (const auto& weak : _bubbleTriggerPoints)
    if (BubbleTriggerPoint* point = weak.Get())
      point->OnBubbleTriggered.Add(this, &HedgehogSprayBubbleMaster::OnBubbleTriggered);
  // One point may stay untouched. A point covered after that adds to the count
  // but completes nothing again.
  _counter.emplace(Common::CompletionCounter::Threshold::ItemsMinusOne, static_cast<int>(_bubbleTriggerPoints.size()));
  // With the default six points, the fifth one covered calls Complete. Call InitBubbles once,
  // since each call subscribes again.
  _counter->OnCompleted.Add(this, &HedgehogSprayBubbleMaster::Complete);
}

void HedgehogSprayBubbleMaster::OnBubbleTriggered() {
  ++_bubbleTriggered;
  if (_counter) _counter->Count();
}

void HedgehogSprayBubbleMaster::Complete() {
  if (engine::GameObject* healed = lessWoundObject.Get()) healed->SetActive(true);
  Common::After(*this, fadeDelay, [](HedgehogSprayBubbleMaster& self) {
    engine::MeshRenderer* overlay = self.woundFadeOutMeshRenderer.Get();
    if (!overlay) return;
    // The tween keeps a weak reference, so it does nothing if the renderer is gone before the fade
    // ends.
    const engine::Weak<engine::MeshRenderer> weak(overlay);
    engine::Tween::Value(self.gameObject(), engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 0}, self.fadeSeconds)
        .SetOnUpdate([weak](engine::Color color) {
          if (engine::MeshRenderer* renderer = weak.Get()) renderer->material().SetColor(color);
        });
  });
  // Raised at once, without waiting for the fade, which by default ends 1.35 + 2.0 = 3.35 seconds
  // later.
  OnBubbleComplete.Raise();
}

void HedgehogSprayBubbleMaster::ReportWiring(Common::WiringReport& report) {
  report.NeedAll("_bubbleTriggerPoints", _bubbleTriggerPoints);
  report.Need("woundFadeOutMeshRenderer", static_cast<bool>(woundFadeOutMeshRenderer));
  report.Need("lessWoundObject", static_cast<bool>(lessWoundObject));
}

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
