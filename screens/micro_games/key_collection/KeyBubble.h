#pragma once
// The key bubble of the key collection: a floating bubble with a key in it. A tap
// (or the automatic pop at the level's end) pops it once and hands its key on.
#include <functional>
#include <string>
#include <vector>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "screens/micro_games/floating/Floating3DItemOverlayUI.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem {

class Floating3DRewardedKeyBubbleUIElement : public UI::Overlays::Floating3DItemOverlayUIElement {
 public:
  static constexpr const char* PopEvent = "GD_KeyBalloon_Pop";
  using Callback = std::function<void()>;

  engine::Event<Floating3DRewardedKeyBubbleUIElement&, const Callback&> Popped;

  // ---- set with the template ----
  engine::Weak<engine::GameObject> _keyObject;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  std::vector<engine::Weak<engine::Collider>> _colliders;

  bool IsInGamePopped = false;
  engine::GameObject* KeyObject() const { return _keyObject.Get(); }
  bool IsBlocked() const { return _blocked; }

  void Initialize() override;
  void Disable() override;
  void Pop(bool isInGamePop, const Callback& onFinished);
  void ResetBubble();
  void SpeedUpForForceClose();
  void OnAnimEventOccuredNonParam() {}

 protected:
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override;

 private:
  void SetCollidersEnabled(bool enabled);

  bool _blocked = false;
  bool _listening = false;
};

class Floating3DRewardedKeyBubbleOverlayUI : public UI::Overlays::Floating3DItemOverlayUI {
 public:
  using Callback = std::function<void()>;

  engine::Event<Floating3DRewardedKeyBubbleUIElement&, const Callback&> BubblePopped;

  Floating3DRewardedKeyBubbleUIElement* KeyBubble() const { return _keyBubble.Get(); }
  // Pops the bubble unless a tap did; false (and onFinished at once) when it had been tapped.
  bool PopIfNotPopped(const Callback& onFinished);
  void SpeedUpForForceClose();
  void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& element, const Callback& onFinished);

 protected:
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;

 private:
  engine::Weak<Floating3DRewardedKeyBubbleUIElement> _keyBubble;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem
