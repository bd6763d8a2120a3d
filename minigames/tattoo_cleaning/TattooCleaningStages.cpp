/*
 * Runs the start and end of the spraying, rubbing and erasing stages. InitializeStage wakes a
 * stage's tool and whatever measures its progress, a counter of bubbled points or a paint change
 * counter. EndStage disposes of the tool and raises OnStageCompleted, which leads to the next
 * stage. Spraying ends itself through Reached, while the other two have EndStage called from
 * outside.
 */
#include "minigames/tattoo_cleaning/TattooCleaningStages.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/tattoo_cleaning/TattooTools.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts {

namespace {
void SetCounting(const engine::Weak<engine::paint::ChangeCounter>& counter, bool on) {
  if (engine::paint::ChangeCounter* c = counter.Get()) c->SetEnabled(on);
}
}  // namespace

void SprayingStageManager::InitializeStage() {
  if (SprayController* spray = _sprayController.Get()) spray->InitializeTool();
  for (const auto& weak : _bubbleTriggerPoints)
    if (BubbleTriggerPoint* point = weak.Get())
      point->OnBubbleTriggered.Add(this, &SprayingStageManager::OnBubbleTriggered);
  // One point may stay untriggered. The counter completes once, so a point
  // that reports after that counts but cannot end the stage again.
  _counter.emplace(Common::CompletionCounter::Threshold::ItemsMinusOne, static_cast<int>(_bubbleTriggerPoints.size()));
  // The quota follows the size of the list: with five points the fourth report completes it and
  // calls Reached.
  _counter->OnCompleted.Add(this, &SprayingStageManager::Reached);
}

void SprayingStageManager::OnBubbleTriggered() {
  ++_bubbleTriggered;
  if (_counter) _counter->Count();
}

// EndStage comes first but only schedules the end. With the default settings the large foam brush
// works from 0 to 0.25 seconds and the bubbles collapse at once, well before the stage completes
// at 2 seconds.
void SprayingStageManager::Reached() {
  EndStage();
  TriggerPainterObject();
  CollapseAllBubbles();
}

void SprayingStageManager::EndStage() {
  Common::After(*this, endDelay, [](SprayingStageManager& self) {
    if (SprayController* spray = self._sprayController.Get()) spray->Dispose();
    self.OnStageCompleted.Raise();
  });
}

void SprayingStageManager::TriggerPainterObject() {
  engine::GameObject* painter = _foamPainterObject.Get();
  if (!painter) return;
  painter->SetActive(true);
  const engine::Weak<engine::GameObject> weak(painter);
  // The painter is needed for a short burst; switching it off again keeps it from painting over
  // what the hand rubs later.
  Common::After(*this, painterSeconds, [weak](SprayingStageManager&) {
    if (engine::GameObject* p = weak.Get()) p->SetActive(false);
  });
}

void SprayingStageManager::CollapseAllBubbles() {
  for (const auto& weak : _bubbleTriggerPoints)
    if (BubbleTriggerPoint* point = weak.Get()) point->CollapseView();
}

void SprayingStageManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_sprayController", static_cast<bool>(_sprayController));
  report.NeedAll("_bubbleTriggerPoints", _bubbleTriggerPoints);
  report.Need("_foamPainterObject", static_cast<bool>(_foamPainterObject));
}

void DoctorHandStageManager::InitializeStage() {
  if (TattooCleaningScripts::DoctorHandController* hand = DoctorHandController.Get()) hand->InitializeTool();
  SetCounting(_p3dChangeCounter, true);
}

void DoctorHandStageManager::EndStage() {
  // The fade, the tool's disposal and the next stage all wait for the delay. The foam's fade is
  // started but not awaited, so with the defaults it runs for half a second into the eraser stage.
  Common::After(*this, endDelay, [](DoctorHandStageManager& self) {
    self.DisposePaintable();
    if (TattooCleaningScripts::DoctorHandController* hand = self.DoctorHandController.Get()) hand->Dispose();
    self.OnStageCompleted.Raise();
    SetCounting(self._p3dChangeCounter, false);
  });
}

// Fades the foam through its material's alpha and leaves the other colour channels as they are.
// Without a surface or a renderer on the same object nothing happens, and the stage still
// completes.
void DoctorHandStageManager::DisposePaintable() {
  engine::paint::PaintSurface* texture = _paintableTexture.Get();
  engine::Renderer* renderer = texture ? texture->GetComponent<engine::Renderer>() : nullptr;
  if (!renderer) return;
  const engine::Weak<engine::Renderer> weak(renderer);
  engine::Tween::Value(texture->gameObject(), 1.0f, 0.0f, fadeSeconds).SetOnUpdate([weak](float alpha) {
    if (engine::Renderer* r = weak.Get()) {
      engine::Color color = r->material().color();
      color.a = alpha;
      r->material().SetColor(color);
    }
  });
}

void DoctorHandStageManager::ReportWiring(Common::WiringReport& report) {
  report.Need("DoctorHandController", static_cast<bool>(DoctorHandController));
  report.Need("_p3dChangeCounter", static_cast<bool>(_p3dChangeCounter));
  report.Need("_paintableTexture", static_cast<bool>(_paintableTexture));
}

void EreaserStageController::InitializeStage() {
  if (EreaserDeviceController* eraser = _eraserDeviceController.Get()) eraser->InitializeTool();
  SetCounting(_p3dChangeCounter, true);
}

// Unlike the other two stages this one ends without a delay of its own; the pause before the
// finish comes from the manager's finish delay.
void EreaserStageController::EndStage() {
  if (EreaserDeviceController* eraser = _eraserDeviceController.Get()) eraser->Dispose();
  OnStageCompleted.Raise();
  SetCounting(_p3dChangeCounter, false);
}

void EreaserStageController::ReportWiring(Common::WiringReport& report) {
  report.Need("_eraserDeviceController", static_cast<bool>(_eraserDeviceController));
  report.Need("_p3dChangeCounter", static_cast<bool>(_p3dChangeCounter));
}

void TattooCleaningGameplayManager::Start() {
  if (SprayingStageManager* spraying = _sprayingStageManager.Get())
    spraying->OnStageCompleted.Add(this, &TattooCleaningGameplayManager::Ignore);
}

}  // namespace MiniGames::TattooCleaning_Minigame::TattooCleaningScripts
