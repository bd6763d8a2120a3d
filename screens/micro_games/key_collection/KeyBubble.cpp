/*
 * Takes the key bubble from floating to handing over its key. A tap and the automatic pop both end
 * in Pop, which stops the drift, switches the colliders off and raises Popped. The overlay then
 * hides the key inside the bubble and passes the event on as BubblePopped. onFinished travels
 * along uncalled, so the final listener has to run it when the key has landed.
 */
#include "screens/micro_games/key_collection/KeyBubble.h"

#include "platform/engine/GameObject.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem {

// ---- the bubble ----

void Floating3DRewardedKeyBubbleUIElement::Initialize() {
  // The flag keeps a repeated Initialize from adding the handler twice; Disable clears it along
  // with the handler.
  if (!_listening)
    if (auto* relay = _animEventTriggerDetector.Get()) {
      relay->AnimEventOccuredNonParam.Add(this, &Floating3DRewardedKeyBubbleUIElement::OnAnimEventOccuredNonParam);
      _listening = true;
    }
  // The base Initialize would hide the element; this one shows it and sets it floating.
  ResetBubble();
}

void Floating3DRewardedKeyBubbleUIElement::Disable() {
  Floating3DItemOverlayUIElement::Disable();
  if (auto* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccuredNonParam.Remove(this, &Floating3DRewardedKeyBubbleUIElement::OnAnimEventOccuredNonParam);
  _listening = false;
}

void Floating3DRewardedKeyBubbleUIElement::SetCollidersEnabled(bool enabled) {
  for (const auto& collider : _colliders)
    if (engine::Collider* c = collider.Get()) c->SetEnabled(enabled);
}

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
  // StartFloating also activates the object, so it comes before the animator's activeInHierarchy
  // check.
  StartFloating();
  if (engine::GameObject* key = _keyObject.Get()) key->SetActive(true);
  _blocked = false;
  IsInGamePopped = false;
  if (engine::Animator* animator = _animator.Get()) {
    if (animator->gameObject().activeInHierarchy()) animator->SetTrigger("Reset");
    animator->SetTrigger("Open");
  }
  SetCollidersEnabled(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
  // Further taps are ignored until ResetBubble clears the flag.
  if (_blocked) return;
  _blocked = true;
  // Nobody waits for a tapped bubble, so listeners must accept an empty callback.
  Pop(true, nullptr);
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop, const Callback& onFinished) {
  // True for a tap and false for the automatic pop; PopIfNotPopped relies on the difference.
  IsInGamePopped = isInGamePop;
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(PopEvent, {{"DuringLevel", isInGamePop}}, true);
  // The move's completion is skipped, so no next move starts and no border hit plays over the pop.
  CancelMove();
  SetCollidersEnabled(false);
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Pop");
  Popped.Raise(*this, onFinished);
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Hit");
}

void Floating3DRewardedKeyBubbleUIElement::SpeedUpForForceClose() {
  // This multiplies the current speed, so 1 becomes 3.
  if (engine::Animator* animator = _animator.Get()) animator->speed *= 3.0f;
}

// ---- its overlay ----

void Floating3DRewardedKeyBubbleOverlayUI::OnAfterOpen(const std::any& parameters) {
  Floating3DItemOverlayUI::OnAfterOpen(parameters);
  _keyBubble = gameObject().GetComponentInChildren<Floating3DRewardedKeyBubbleUIElement>(true);
  if (auto* bubble = _keyBubble.Get())
    bubble->Popped.Add(this, &Floating3DRewardedKeyBubbleOverlayUI::OnRewardedKeyBubblePopped);
}

void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeClose() {
  // Pairs with the Add in OnAfterOpen, so reopening does not leave two handlers.
  if (auto* bubble = _keyBubble.Get())
    bubble->Popped.Remove(this, &Floating3DRewardedKeyBubbleOverlayUI::OnRewardedKeyBubblePopped);
}

void Floating3DRewardedKeyBubbleOverlayUI::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& element,
                                                                     const Callback& onFinished) {
  // Hidden because a separate moving key flies in its place; its position is still read as the
  // start of that flight.
  if (engine::GameObject* key = element.KeyObject()) key->SetActive(false);
  BubblePopped.Raise(element, onFinished);
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped(const Callback& onFinished) {
  Floating3DRewardedKeyBubbleUIElement* bubble = _keyBubble.Get();
  // A missing bubble counts as finished too, so a closing that waits on it goes on.
  if (!bubble || bubble->IsInGamePopped) {
    if (onFinished) onFinished();
    return false;
  }
  bubble->Pop(false, onFinished);
  return true;
}

void Floating3DRewardedKeyBubbleOverlayUI::SpeedUpForForceClose() {
  if (auto* bubble = _keyBubble.Get()) bubble->SpeedUpForForceClose();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem
