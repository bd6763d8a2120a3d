#pragma once
// The training-day content of the level-end popup: "Training Day N", the brain,
// muscle and charisma bars that grow with won levels, and the signs of the days
// of the current 30-level cycle. After the bars and today's sign a next button
// opens; a tap, or the end of its countdown, closes the popup.
#include <any>
#include <string>
#include <vector>

#include "core/gamedata/AttributeLevels.h"
#include "core/input/EasyInputManager.h"
#include "screens/level_end/LevelEndPopupVariantUI.h"
#include "screens/level_end/LevelEndWithAnimationBar.h"
#include "screens/level_end/PassSign.h"

class LevelEndWithAnimation : public LevelEndPopupVariantUI {
 public:
  // ---- set with the template ----
  engine::Weak<engine::Text> _levelText;
  engine::Weak<LevelEndWithAnimationBar> _brain;
  engine::Weak<LevelEndWithAnimationBar> _muscle;
  engine::Weak<LevelEndWithAnimationBar> _charisma;
  engine::Weak<MiniGameSystem::Utilities::EasyInputManager> _easyInputManager;
  engine::Weak<engine::Animator> _buttonAnimator;  // the next button: "Open", "Close"
  engine::Weak<MiniGameSystem::Utilities::AnimEventTriggerDetector> _buttonAnimatorEvent;

  void Initialize(const std::any& parameters) override;
  void OnAnimEventOccured(const std::string& name) override;

  const std::vector<engine::Weak<PassSign>>& Days() const { return _days; }
  bool ButtonOpened() const { return _buttonOpened; }

 private:
  std::vector<LevelEndWithAnimationBar*> Bars() const;
  void OnBarFillCompleted();
  void LevelEndWithAnimation_CrossFinished(PassSign& sign);
  void OpenNextButton();
  void OnButtonEvent(const std::string& name);
  void OnSelected(engine::PointerEventData& pointer) { OnTapped(&pointer); }
  // Without pointer data when the button's countdown ran out.
  void OnTapped(const engine::PointerEventData* pointer);

  std::vector<engine::Weak<PassSign>> _days;
  MiniGameSystem::UI::Popups::AttributeLevels _newLevels{0, 0, 0, 10, 10, 10};
  int _filledBarCount = 0;
  int _today = 0;
  bool _won = false;
  bool _speedUp = false;
  bool _signStarted = false;
  bool _buttonOpened = false;
  bool _closing = false;
};
