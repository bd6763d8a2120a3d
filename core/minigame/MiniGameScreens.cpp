/*
 * Each call looks up the UI manager afresh and keeps no pointer to it, and each has its own answer
 * when there is none: queries give false or an empty optional, openings do nothing, and a close
 * still runs its callback. Toasts bypass the manager and go out as an event.
 */
#include "core/minigame/MiniGameScreens.h"

#include <any>

#include "core/managers/GameManager.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/PanelTypes.h"
#include "core/ui/UIManager.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem {

namespace {

UI::UIManager* Ui() { return Managers::GameManager::UIManager(); }
}  // namespace

void MiniGameScreens::ShowToast(const std::string& message) {
  if (ToastRequested.Count() == 0) engine::Debug::LogWarningFormat("No toast overlay to say \"{}\"", message);
  ToastRequested.Raise(message);
}

bool MiniGameScreens::HasUIManager() { return Ui() != nullptr; }

std::optional<float> MiniGameScreens::PositiveImageParticleFeedbackAnimationLength() {
  UI::UIManager* ui = Ui();
  if (!ui) return std::nullopt;
  const auto* panel = ui->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel);
  if (!panel) return std::nullopt;
  return panel->GetPositiveImageParticleFeedbackAnimationLength();
}

bool MiniGameScreens::ChangeToPopup(UI::PopupTypes popupType, int parameter) {
  UI::UIManager* ui = Ui();
  if (!ui) return false;
  // The int travels inside a std::any, so the receiver has to cast it back to exactly int; a cast
  // to any other type fails.
  ui->ChangeToPopup(popupType, std::any(parameter));
  return true;
}

void MiniGameScreens::CloseCurrentPopup(const std::function<void()>& onComplete) {
  if (UI::UIManager* ui = Ui()) {
    ui->CloseCurrentPopup(onComplete);
    return;
  }
  // A caller that continues its work in onComplete would stall here if a missing manager simply
  // meant returning.
  if (onComplete) onComplete();
}

bool MiniGameScreens::IsOverlayOpen(UI::OverlayTypes overlayType) {
  return Ui() && UI::UIManager::IsOverlayOpen(overlayType);
}

void MiniGameScreens::OpenOverlay(UI::OverlayTypes overlayType) {
  if (UI::UIManager* ui = Ui()) ui->OpenOverlay(overlayType);
}

void MiniGameScreens::CloseOverlay(UI::OverlayTypes overlayType) {
  if (UI::UIManager* ui = Ui(); ui && UI::UIManager::IsOverlayOpen(overlayType)) ui->CloseOverlay(overlayType);
}

}  // namespace MiniGameSystem
