/*
 * Shows a short text by setting the label and firing one animator trigger, opening the overlay
 * first when it is not open yet.
 */
#include "screens/overlays/FeedbackUI.h"

#include "core/managers/GameManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "core/ui/UIManager.h"
#include "platform/engine/Log.h"

void FeedbackUI::OnInitialize() {
  SaltOverlay::OnInitialize();
  MiniGameSystem::MiniGameScreens::ToastRequested.Add(this, &FeedbackUI::ShowFeedBackText);
}

void FeedbackUI::ShowFeedBackText(const std::string& message) {
  if (IsOpen()) {
    Show(message);
    return;
  }
  MiniGameSystem::UI::UIManager* ui = MiniGameSystem::Managers::GameManager::UIManager();
  if (!ui) {
    engine::Debug::LogWarningFormat("FeedbackUI: no UI manager to open the toast for \"{}\"", message);
    return;
  }
  engine::Weak<FeedbackUI> self(this);
  // The message is copied into the callback, since the reference may be gone by the time the
  // overlay is open; the weak handle covers the toast itself.
  ui->OpenOverlay(_type, [self, message] {
    if (FeedbackUI* toast = self.Get(); toast && toast->IsOpen()) toast->Show(message);
  });
}

void FeedbackUI::Show(const std::string& message) {
  if (engine::Text* text = _feedbackText.Get()) text->text = message;
  if (engine::Animator* animator = _feedbackAnimator.Get()) animator->SetTrigger("Show");
}
