/*
 * Runs the level-end popup's life: before opening it instantiates the content prefab and finds the
 * variant in it, after opening it passes the finish parameters to that variant, and after closing
 * it destroys the content and moves the game on. The two weak references carry the instance and
 * its variant between these steps. An empty variant reference is the sign that the content failed,
 * and the popup then closes at once.
 */
#include "screens/level_end/LevelEndPopupUI.h"

#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MGSBridge.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace MiniGameSystem::UI::Popups {

using Managers::GameManager;

// Hooked up at construction, so the menu already reacts to the first opening.
LevelEndPopupUI::LevelEndPopupUI() { Panels::GamePanelUI::HideMenuWhen(OnLevelEndPopUpOpening); }

void LevelEndPopupUI::OnInitialize() { gameObject().SetActive(false); }

void LevelEndPopupUI::OnBeforeOpen(const std::any&) {
  // Content left from an earlier opening is removed first, so two variants never sit under the
  // popup together.
  if (engine::GameObject* previous = _currentInstance.Get()) world().Destroy(previous);
  _currentInstance.Reset();
  _currentPopupObject.Reset();
  if (!Prefab) {
    engine::Debug::LogErrorFormat("{}: the level-end popup has no content template", gameObject().name());
    return;
  }

  engine::GameObject& instance = world().Instantiate(Prefab, &transform(), false);
  _currentInstance = &instance;
  LevelEndPopupVariantUI* variant = instance.GetComponentInChildren<LevelEndPopupVariantUI>(true);
  if (!variant) {
    engine::Debug::LogErrorFormat("{}: the content template {} has no level-end variant", gameObject().name(),
                                  Prefab.name);
    // The instance stays recorded although it has no variant, so OnAfterClose still destroys it.
    // The early return also skips the opening event.
    return;
  }
  _currentPopupObject = variant;
  variant->Enable();

  // The content fills the popup.
  if (engine::GameObject* holder = variant->ParentObject())
    if (auto* rect = holder->GetComponent<engine::RectTransform>()) {
      rect->SetAnchorMin({0.0f, 0.0f});
      rect->SetAnchorMax({1.0f, 1.0f});
      rect->SetSizeDelta({0.0f, 0.0f});
    }
  variant->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});

  if (OnLevelEndPopUpOpening.HasHandlers()) OnLevelEndPopUpOpening.Raise();
}

void LevelEndPopupUI::OnAfterOpen(const std::any& parameters) {
  if (LevelEndPopupVariantUI* variant = _currentPopupObject.Get()) {
    variant->Initialize(parameters);
    return;
  }
  // Without content nothing would ever close the popup; closing at once keeps the levels coming.
  UIManager* ui = GameManager::UIManager();
  // CloseCurrentPopup acts on whichever popup is current, so it is used only when the active type
  // is this popup's; otherwise the popup closes itself and leaves the other one alone.
  if (ui && UIManager::ActivePopupType() == PopupType())
    ui->CloseCurrentPopup();
  else
    Close();
}

void LevelEndPopupUI::OnAfterClose() {
  if (engine::GameObject* instance = _currentInstance.Get()) world().Destroy(instance);
  _currentInstance.Reset();
  _currentPopupObject.Reset();

  // When this holds, the popup loads no level itself: it notifies the bridge, if there is one, and
  // returns.
  if (GameManager::IsCallableMGS()) {
    if (Managers::MGSBridge* bridge = Managers::MGSBridge::Instance()) bridge->OnLevelEndPopupClosed();
    return;
  }
  if (Managers::LevelManager* levels = GameManager::LevelManager())
    levels->LoadNextLevel();
  else
    engine::Debug::LogError("LevelEndPopupUI: there is no level manager to load the next level");
}

}  // namespace MiniGameSystem::UI::Popups
