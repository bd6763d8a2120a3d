/*
 * Shows the owned keys in a row of slots and flies new ones in. The row has one moving key:
 * PlaceKey puts it at the start point, and the chosen slot tweens it to itself. On landing the
 * moving key is hidden, the caller's callback runs, and then the slot shows its own key. The row
 * reads the key count when it opens; after that each landing lights a slot.
 */
#include "screens/micro_games/key_collection/KeySlots.h"

#include <algorithm>
#include <utility>

#include "core/gamedata/GameDataManager.h"
#include "core/ui/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem {

// ---- a slot ----

void KeySlot::ActivateKey() {
  if (engine::GameObject* key = _activeKey.Get()) key->SetActive(true);
}

void KeySlot::DeActivateKey() {
  if (engine::GameObject* key = _activeKey.Get()) key->SetActive(false);
}

bool KeySlot::IsKeyShown() const {
  const engine::GameObject* key = _activeKey.Get();
  // This is the key's own flag, so a key under a hidden parent still counts as shown.
  return key && key->activeSelf();
}

KeySlot* KeySlotRect3DOverlayUIElement::Slot() {
  // Looked up on first use and kept; while none is found, each call looks again.
  if (!_keySlot) _keySlot = gameObject().GetComponentInChildren<KeySlot>(true);
  return _keySlot.Get();
}

void KeySlotRect3DOverlayUIElement::ActivateKey() {
  if (KeySlot* slot = Slot()) slot->ActivateKey();
}

void KeySlotRect3DOverlayUIElement::DeActivateKey() {
  if (KeySlot* slot = Slot()) slot->DeActivateKey();
}

void KeySlotRect3DOverlayUIElement::PlaceKey(engine::GameObject& keyObject, Callback onComplete) {
  // The earlier placement's callback still runs this way, so whoever waits for that key is not
  // left hanging.
  _moveTween.Cancel(true);
  engine::Weak<KeySlotRect3DOverlayUIElement> self(this);
  // The target is read once here; a layout change during the flight does not redirect the key.
  _moveTween = Utilities::TweenWrapper(engine::Tween::Move(keyObject, transform().position(), _placeSeconds)
                                           .SetEase(engine::EaseType::InBack)
                                           .SetIgnoreTimeScale(true)
                                           .SetOnComplete([self, onComplete = std::move(onComplete)] {
                                             if (onComplete) onComplete();
                                             // Checked after the callback, since onComplete may
                                             // close the key collection and take this slot with
                                             // it.
                                             if (auto* element = self.Get()) element->ActivateKey();
                                           }),
                                       &keyObject);
}

void KeySlotRect3DOverlayUIElement::SpeedUpForForceClose() {
  if (_moveTween.IsRunning()) _moveTween.SetTimer(_forceCloseSeconds);
}

// ---- the row ----

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
  Rect3DOverlayUI::OnBeforeOpen(parameters);
  // Collected afresh on each opening, so reopening does not double the list.
  _keySlots.clear();
  for (auto* slot : gameObject().GetComponentsInChildren<KeySlotRect3DOverlayUIElement>(true))
    _keySlots.emplace_back(slot);
  // 2 keys light slots 0 and 1; 4 keys with 3 slots light all three and do not run past the end.
  const int owned = std::min(Managers::GameDataManager::KeyCount(), static_cast<int>(_keySlots.size()));
  for (int i = 0; i < owned; ++i) SlotAt(i)->ActivateKey();
}

KeySlotRect3DOverlayUIElement* KeySlotsRect3DOverlayUI::SlotAt(int slotIndex) const {
  // An empty row has to return first: last would be -1, and clamp needs its lower bound no higher
  // than its upper one.
  if (_keySlots.empty()) return nullptr;
  // A fourth key has no slot of its own: it lands in the last one.
  const int last = static_cast<int>(_keySlots.size()) - 1;
  return _keySlots[static_cast<std::size_t>(std::clamp(slotIndex, 0, last))].Get();
}

void KeySlotsRect3DOverlayUI::FlyMovingKey(int slotIndex, Callback onComplete) {
  engine::Transform* moving = _movingKey.Get();
  KeySlotRect3DOverlayUIElement* slot = SlotAt(slotIndex);
  if (!moving || !slot) {
    engine::Debug::LogError("KeySlotsRect3DOverlayUI: no moving key or no key slot; the key lands at once");
    // The callback runs even without a flight, because a closing may be waiting for it.
    if (onComplete) onComplete();
    return;
  }
  moving->gameObject().SetActive(true);
  engine::Weak<engine::Transform> movingHandle(moving);
  slot->PlaceKey(moving->gameObject(), [movingHandle, onComplete = std::move(onComplete)] {
    // Hidden before the callback, and through a weak handle, as the moving key may be gone by the
    // time it lands.
    if (engine::Transform* key = movingHandle.Get()) key->gameObject().SetActive(false);
    if (onComplete) onComplete();
  });
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, engine::GameObject& keyObject, Callback onComplete) {
  // Just the position is taken over; keyObject itself stays where it is.
  if (engine::Transform* moving = _movingKey.Get()) moving->SetPosition(keyObject.transform().position());
  FlyMovingKey(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, engine::Vector3 screenPosition, engine::Quaternion /*rotation*/,
                                       Callback onComplete) {
  // The screen point gives x and y, while the depth is the row's own z.
  if (engine::Transform* moving = _movingKey.Get())
    moving->SetPosition(UI::Overlays::Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(
        {screenPosition.x, screenPosition.y, transform().position().z}));
  FlyMovingKey(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::SpeedUpForForceClose(int slotIndex) {
  // The index has to name the slot in flight; a slot with no running move ignores the call.
  if (KeySlotRect3DOverlayUIElement* slot = SlotAt(slotIndex)) slot->SpeedUpForForceClose();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem
