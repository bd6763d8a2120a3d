#pragma once
// The popup component of the popup template: fills a title, a text, a row of
// extra buttons and a close button that destroys the popup.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "screens/widgets/popups/InGamePopupInfo.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace InGamePopups {

class InGamePopup : public engine::Component {
 public:
  // ---- set with the template ----
  engine::Weak<engine::Text> _titleText;
  engine::Weak<engine::Text> _contentText;
  engine::Weak<engine::RectTransform> _buttonsField;
  // The button every popup button is built from (the engine copies templates, not live objects).
  engine::Prefab _exampleButtonObject;
  // Layout of the template; no operation reads them.
  engine::Weak<engine::Canvas> _canvas;
  engine::Weak<engine::GameObject> _backgroundBlocker;
  engine::Weak<engine::RectTransform> _windowRect;
  engine::Weak<engine::Image> _windowImage;

  InGamePopup() : Component(NoUpdates{}) {}

  void Awake() override;
  void Start() override { OnStart(); }

  void ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                 const std::vector<ButtonInfo>& buttons);

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}

 private:
  engine::GameObject* AddButton(const ButtonInfo& info, bool closes);
  void ArrangeButtons();

  std::vector<engine::Weak<engine::GameObject>> _buttons;
};

}  // namespace InGamePopups
