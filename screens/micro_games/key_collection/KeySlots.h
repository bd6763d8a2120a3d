#pragma once
// The row of three key slots of the key collection: the keys owned are shown,
// and a new key flies from the bubble (or from where the mini-game collected
// it) into its slot in real time.
#include <functional>
#include <vector>

#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "screens/micro_games/floating/Rect3DOverlayUI.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem {

class KeySlot : public engine::Component {
 public:
  engine::Weak<engine::GameObject> _activeKey;

  KeySlot() : Component(NoUpdates{}) {}
  void ActivateKey();
  void DeActivateKey();
  bool IsKeyShown() const;
};

class KeySlotRect3DOverlayUIElement : public UI::Overlays::Rect3DOverlayUIElement {
 public:
  using Callback = std::function<void()>;

  float _placeSeconds = 0.5f;
  float _forceCloseSeconds = 0.1f;

  void ActivateKey();
  void DeActivateKey();
  // Flies keyObject here; a placement under way is completed first.
  void PlaceKey(engine::GameObject& keyObject, Callback onComplete);
  void SpeedUpForForceClose();
  bool IsPlacing() const { return _moveTween.IsRunning(); }
  KeySlot* Slot();

 private:
  engine::Weak<KeySlot> _keySlot;
  Utilities::TweenWrapper _moveTween;
};

class KeySlotsRect3DOverlayUI : public UI::Overlays::Rect3DOverlayUI {
 public:
  using Callback = std::function<void()>;
  static constexpr int SlotCount = 3;

  // ---- set with the template ----
  engine::Weak<engine::Transform> _movingKey;

  const std::vector<engine::Weak<KeySlotRect3DOverlayUIElement>>& Slots() const { return _keySlots; }
  void PlaceKey(int slotIndex, engine::GameObject& keyObject, Callback onComplete);
  void PlaceKey(int slotIndex, engine::Vector3 screenPosition, engine::Quaternion rotation, Callback onComplete);
  void SpeedUpForForceClose(int slotIndex);

 protected:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}

 private:
  KeySlotRect3DOverlayUIElement* SlotAt(int slotIndex) const;
  void FlyMovingKey(int slotIndex, Callback onComplete);

  std::vector<engine::Weak<KeySlotRect3DOverlayUIElement>> _keySlots;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem
