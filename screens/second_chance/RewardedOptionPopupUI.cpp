/*
 * Shows a freshly instantiated second-chance choice on each opening and passes its outcome on to
 * the mini-game. OnBeforeOpen builds the content, shows it, fits it to the popup and connects its
 * events; OnAfterOpen then starts it. Closing runs in reverse: the events are disconnected first,
 * then the instance is destroyed. If no usable content was built, _currentPopupObject stays empty,
 * and the opening ends in a decline one frame later.
 */
#include "screens/second_chance/RewardedOptionPopupUI.h"

#include "core/ui/GamePanelUI.h"
#include "core/ui/ISaltScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace MiniGameSystem::UI::Popups {

RewardedOptionPopupUI::RewardedOptionPopupUI() {
  _type = PopupTypes::SecondChanceRetryPopup;
  Panels::GamePanelUI::HideMenuWhen(OnRewardedOptionPopUpOpening);
}

void RewardedOptionPopupUI::OnInitialize() { gameObject().SetActive(false); }

void RewardedOptionPopupUI::OnBeforeOpen(const std::any&) {
  // An instance can still be here if the popup is opened again without a close in between. Both
  // references are cleared before the checks below, so a failed opening cannot pick up the old
  // content.
  if (engine::GameObject* previous = _currentInstance.Get()) world().Destroy(previous);
  _currentInstance.Reset();
  _currentPopupObject.Reset();
  if (!Prefab) {
    engine::Debug::LogErrorFormat("{}: the second-chance popup has no content template", gameObject().name());
    return;
  }

  engine::GameObject& instance = world().Instantiate(Prefab, &transform(), false);
  // Stored before the variant is looked up, so an instance without one is still destroyed on
  // closing.
  _currentInstance = &instance;
  auto* variant = instance.GetComponentInChildren<RewardedOptionPopupVariantUI>(true);
  if (!variant) {
    engine::Debug::LogErrorFormat("{}: the content template {} has no second-chance variant", gameObject().name(),
                                  Prefab.name);
    return;
  }
  _currentPopupObject = variant;
  // Content with its own show-and-hide switches its main object and holder together; other content
  // has just its own object activated.
  if (auto* salt = dynamic_cast<ISaltScripts*>(variant))
    salt->Enable();
  else
    variant->gameObject().SetActive(true);
  StretchOverPopup(*variant);
  // Connected before the content is started in OnAfterOpen, so no choice is raised without a
  // listener.
  Relay(true);
  OnRewardedOptionPopUpOpening.Raise();
}

void RewardedOptionPopupUI::OnAfterOpen(const std::any&) {
  if (RewardedOptionPopupVariantUI* variant = _currentPopupObject.Get()) {
    variant->Initialize();
    return;
  }
  // Without content the player can never choose; declining is what the countdown would have done.
  // A frame later, so the mini-game does not close the popup inside its own opening.
  engine::Debug::LogErrorFormat("{}: no second-chance content; the chance counts as declined", gameObject().name());
  StartCoroutine(DeclineNextFrame());
}

engine::Routine RewardedOptionPopupUI::DeclineNextFrame() {
  co_await engine::NextFrame{};
  // The popup may have been closed during the waited frame, and a decline must not be raised for
  // it then.
  if (IsOpen()) NoThanksClicked.Raise();
}

// Has to run while _currentPopupObject is still set; after OnAfterClose clears it, Relay would
// return without removing anything.
void RewardedOptionPopupUI::OnBeforeClose() { Relay(false); }

void RewardedOptionPopupUI::OnAfterClose() {
  if (engine::GameObject* instance = _currentInstance.Get()) world().Destroy(instance);
  _currentInstance.Reset();
  _currentPopupObject.Reset();
}

void RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked() { WatchRewardedButtonClicked.Raise(); }

void RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked() { NoThanksClicked.Raise(); }

void RewardedOptionPopupUI::Relay(bool relay) {
  RewardedOptionPopupVariantUI* variant = _currentPopupObject.Get();
  if (!variant) return;
  // Removing first means that connecting twice still leaves one handler per event, so a choice is
  // passed on once.
  variant->RetryButtonClicked.Remove(this, &RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked);
  variant->NoThanksButtonClicked.Remove(this, &RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked);
  if (!relay) return;
  variant->RetryButtonClicked.Add(this, &RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked);
  variant->NoThanksButtonClicked.Add(this, &RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked);
}

// Gives the content's main object, or the variant's own object if there is none, the popup's size
// whatever its direct parent measures.
void RewardedOptionPopupUI::StretchOverPopup(RewardedOptionPopupVariantUI& variant) {
  auto* salt = dynamic_cast<ISaltScripts*>(&variant);
  engine::GameObject* main = salt && salt->MainObject() ? salt->MainObject() : &variant.gameObject();
  auto* rect = main->GetComponent<engine::RectTransform>();
  auto* popupRect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect || !popupRect) return;
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  // With stretched anchors the size is the parent's plus the delta; the popup's size is wanted.
  const engine::RectTransform* parent = rect->parentRect();
  const engine::Vector2 parentSize = parent ? parent->rect().size() : engine::Vector2{0.0f, 0.0f};
  // For a popup of 1080 by 1920 in a parent of 1000 by 1800 the delta is 80 by 120, and parent
  // plus delta gives 1080 by 1920. Without a parent the delta is the full popup size.
  rect->SetSizeDelta(popupRect->rect().size() - parentSize);
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace MiniGameSystem::UI::Popups
