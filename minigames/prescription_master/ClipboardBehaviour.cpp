/*
 * Counts finished pages and plays the paper change through two chained delays: the first leads to
 * the animator trigger, the second to the page swap. A page takes paint only while its
 * PaintSurface is enabled, so swapping pages means enabling one surface and disabling another.
 */
#include "minigames/prescription_master/ClipboardBehaviour.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/Log.h"
#include "platform/paint/PaintSurface.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

// An object without a PaintSurface counts as not paintable, and SetPaintable leaves it alone.
bool ClipboardBehaviour::Paintable(const engine::GameObject& object) {
  const auto* surface = object.GetComponent<engine::paint::PaintSurface>();
  return surface && surface->enabled();
}

void ClipboardBehaviour::SetPaintable(engine::GameObject& object, bool paintable) {
  if (auto* surface = object.GetComponent<engine::paint::PaintSurface>()) surface->SetEnabled(paintable);
}

void ClipboardBehaviour::NextLevelStarter() {
  ++_currentStage;
  Common::After(*this, _paperChangeDelay, [](ClipboardBehaviour& clipboard) {
    if (engine::Animator* animator = clipboard._clipboardAnimator.Get()) animator->SetTrigger(PaperChangeTrigger);
    Common::After(clipboard, clipboard._pageSwapDelay, [](ClipboardBehaviour& c) {
      // The stage is read when the delay ends, not when NextLevelStarter was called. The first
      // call makes it 1 and swaps; at stage 2 only the paper animation plays.
      if (c._currentStage == 1) c.SwapPages();
    });
  });
}

void ClipboardBehaviour::SwapPages() {
  engine::GameObject* first = _papersArray.size() > 0 ? _papersArray[0].Get() : nullptr;
  engine::GameObject* second = _papersArray.size() > 1 ? _papersArray[1].Get() : nullptr;
  engine::GameObject* shape = _shapesArray.empty() ? nullptr : _shapesArray[0].Get();
  // All three objects are checked before any is changed, so the swap happens whole or not at all
  // and the first page stays paintable.
  if (!first || !second || !shape) {
    engine::Debug::LogError("ClipboardBehaviour: the scene lacks the second page or its shape; the page stays");
    return;
  }
  SetPaintable(*second, true);
  SetPaintable(*first, false);
  engine::Tween::MoveLocalX(*first, _pageAwayX, _pageAwaySeconds);
  SetPaintable(*shape, true);
}

void ClipboardBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_clipboardAnimator", static_cast<bool>(_clipboardAnimator));
  report.NeedAll("_papersArray", _papersArray);
  report.NeedAll("_shapesArray", _shapesArray);
}

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
