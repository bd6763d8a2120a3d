#pragma once
// The content of the level-end popup, one instance per level end. Its animator
// opens it ("WithDelay" or "WithoutDelay"), the clip's "OnEnableFinished" event
// starts "Close", and "OnDisableFinished" closes the popup through the UI manager.
#include <any>
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/ui/ISaltScripts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class LevelEndPopupVariantUI : public engine::Component, public MiniGameSystem::UI::ISaltScripts {
 public:
  // ---- set with the template ----
  engine::Weak<engine::Animator> _animator;
  engine::Weak<MiniGameSystem::Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Weak<engine::GameObject> _mainObject;

  LevelEndPopupVariantUI() : Component(NoUpdates{}) {}

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override;
  void Disable() override;

  // The popup's parameters: the level's finish array.
  virtual void Initialize(const std::any& parameters);
  virtual void OnAnimEventOccured(const std::string& name);

 protected:
  // The finish array inside the parameters; none, with an error, for anything else.
  static const MiniGameSystem::Managers::MiniGameFinishArray* FinishArrayOf(const std::any& parameters);
  void SubscribeToAnimationEvents(bool add);
  void SetTrigger(const char* trigger);
  // The end of the closing animation: the popup closes and the next level follows.
  void CloseLevelEndPopup();
};
