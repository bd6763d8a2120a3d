#pragma once
// The popup that ends every level: at each opening it instantiates its content
// template (one of the level-end variants), and closing it is what starts the
// next level.
#include "core/ui/PopupUI.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Statics.h"
#include "screens/level_end/LevelEndPopupVariantUI.h"

namespace MiniGameSystem::UI::Popups {

class LevelEndPopupUI : public PopupUI {
  struct StaticState {
    engine::Event<> OnLevelEndPopUpOpening;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // The content template; set with the scene.
  engine::Prefab Prefab;

  // Each opening, once the content is placed and before it is shown; the game
  // panel hides its menu on it.
  static inline engine::Event<>& OnLevelEndPopUpOpening = statics->OnLevelEndPopUpOpening;

  LevelEndPopupUI();

  LevelEndPopupVariantUI* CurrentPopupObject() const { return _currentPopupObject.Get(); }

 protected:
  // The popup starts hidden.
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override {}
  // Removes the content, then the next level loads.
  void OnAfterClose() override;

 private:
  engine::Weak<LevelEndPopupVariantUI> _currentPopupObject;
  engine::Weak<engine::GameObject> _currentInstance;
};

}  // namespace MiniGameSystem::UI::Popups
