#pragma once
// The plain level-end content: "Level N", with a particle transition on a won
// level. It closes by itself at the end of its opening animation, won or lost.
#include "platform/ui/Text.h"
#include "screens/level_end/LevelEndPopupVariantUI.h"

class LevelCompletePopupUIVariant : public LevelEndPopupVariantUI {
 public:
  engine::Weak<engine::Text> _levelText;  // set with the template: the caption before the number

  void Initialize(const std::any& parameters) override;
};
