/*
 * Guards the open and close sequences with one flag and shows or hides the screen between the
 * hooks, raising the event after the last hook.
 */
#include "core/ui/BaseUI.h"

#include <utility>

#include "core/ui/ISaltScripts.h"
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::UI {

BaseUI::~BaseUI() = default;

void BaseUI::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  OnInitialize();
}

void BaseUI::Open(const std::any& parameters) {
  if (_isOpen) return;
  // Set before the hooks, so a nested Open from one of them returns at once.
  _isOpen = true;
  OnBeforeOpen(parameters);
  Show();
  OnAfterOpen(parameters);
  Opened.Raise();
}

void BaseUI::Close(std::function<void()> onComplete) {
  if (!_isOpen) return;
  _isOpen = false;
  OnBeforeClose();
  Hide();
  OnAfterClose();
  Closed.Raise();
  // Runs last, with the flag already cleared, so the callback may open this screen again.
  if (onComplete) onComplete();
}

void BaseUI::Show() {
  if (dynamic_cast<ISaltScripts*>(this)) {
    if (auto* salt = gameObject().GetComponent<ISaltScripts>()) salt->Enable();
    return;
  }
  gameObject().SetActive(true);
}

void BaseUI::Hide() {
  if (dynamic_cast<ISaltScripts*>(this)) {
    if (auto* salt = gameObject().GetComponent<ISaltScripts>()) salt->Disable();
    return;
  }
  gameObject().SetActive(false);
}

}  // namespace MiniGameSystem::UI
