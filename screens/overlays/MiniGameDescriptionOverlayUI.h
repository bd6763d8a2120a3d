#pragma once
// The description overlay: the level's one-line task ("Heal The Wounds!") at the
// start of each mini-game. Opened once when descriptions are on and left open;
// it remembers whether the description animation ended ("Closed"), so a resumed
// mini-game replays only one that a pause interrupted.
#include <string>
#include <vector>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/config/MiniGameTypes.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "screens/overlays/SaltOverlay.h"

class MiniGameDescriptionOverlayUI : public SaltOverlay {
  struct StaticState {
    engine::Weak<MiniGameDescriptionOverlayUI> _instance;
    bool _isAlreadyFinished = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // ---- set with the template ----
  engine::Weak<engine::Text> _descriptionText;
  engine::Weak<engine::Animator> _animator;
  engine::Weak<MiniGameSystem::Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  std::vector<engine::Weak<engine::MaskableGraphic>> _maskableGraphics;

  MiniGameDescriptionOverlayUI() { _type = MiniGameSystem::UI::OverlayTypes::MiniGameDescriptionOverlayUI; }

  static MiniGameDescriptionOverlayUI* Instance() { return statics->_instance.Get(); }
  static bool IsAlreadyFinished() { return statics->_isAlreadyFinished; }

  // Only when descriptions are on and the text is not empty.
  void ShowDescription(const std::string& text);
  // After a pause: the current level's description again, unless it had ended.
  static void RestartDescription();

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override;
  void OnAfterClose() override {}

 private:
  void OnLevelSessionStarted(MiniGameSystem::GameData::MiniGameTypes type);
  void OnAnimEventOccured(const std::string& name);
  void SetGraphicsEnabled(bool enabled);
  void Unsubscribe();
};
