/*
 * Fills a copy of the popup template with its texts and buttons, and takes the popup down when it
 * is closed. ShowPopup writes the labels first, then builds the extra buttons and the close button
 * through AddButton, which records each one in _buttons; ArrangeButtons then divides the row among
 * them. A click on the close button destroys the whole popup object, not just the button.
 */
#include "screens/widgets/popups/InGamePopup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace InGamePopups {

void InGamePopup::Awake() {
  // Kept across scene loads before OnAwake runs, so a derived popup's hook already finds it
  // persistent.
  world().DontDestroyOnLoad(gameObject());
  OnAwake();
}

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                            const std::vector<ButtonInfo>& buttons) {
  if (engine::Text* label = _titleText.Get()) {
    // Styling runs before the text is set, so it can't replace the given words.
    if (title.Styling) title.Styling(*label);
    label->text = title.Text;
  }
  if (engine::Text* label = _contentText.Get()) {
    if (content.Styling) content.Styling(*label);
    label->text = content.Text;
  }
  for (const ButtonInfo& button : buttons) AddButton(button, false);
  // A ButtonInfo built with an empty text is not default, so it keeps its empty label instead of
  // "OK".
  if (closeButton.IsDefault()) closeButton = ButtonInfo("OK");
  // Last, so it comes after the other buttons.
  AddButton(closeButton, true);
  ArrangeButtons();
}

engine::GameObject* InGamePopup::AddButton(const ButtonInfo& info, bool closes) {
  engine::RectTransform* field = _buttonsField.Get();
  if (!_exampleButtonObject || !field) {
    engine::Debug::LogError("InGamePopup: the template has no example button or button row");
    return nullptr;
  }
  engine::GameObject& copy = world().Instantiate(_exampleButtonObject, &field->transform());
  if (auto* button = copy.GetComponent<engine::Button>()) {
    // Each button's own action runs before the close button destroys the popup.
    if (info.ClickAction) button->onClick.AddListener(info.ClickAction);
    if (closes) {
      // Held weakly: a further click, once the popup is gone, finds no object and does nothing.
      engine::Weak<engine::GameObject> popup(&gameObject());
      button->onClick.AddListener([popup] {
        if (engine::GameObject* object = popup.Get()) {
          object->SetActive(false);
          object->world().Destroy(object);
        }
      });
    }
  }
  if (auto* label = copy.GetComponentInChildren<engine::Text>(true)) {
    if (info.Styling) info.Styling(*label);
    label->text = info.Text;
  }
  copy.SetActive(true);
  _buttons.emplace_back(&copy);
  return &copy;
}

void InGamePopup::ArrangeButtons() {
  // The row shares its width out evenly, in the order the buttons were added.
  const auto count = static_cast<float>(_buttons.size());
  float index = 0.0f;
  for (const auto& weak : _buttons) {
    engine::GameObject* button = weak.Get();
    if (!button) continue;
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
      // With three buttons the second gets anchors 1/3 to 2/3; the zero offsets make it fill
      // exactly that share.
      rect->SetAnchorMin({index / count, 0.0f});
      rect->SetAnchorMax({(index + 1.0f) / count, 1.0f});
      rect->SetOffsetMin({0.0f, 0.0f});
      rect->SetOffsetMax({0.0f, 0.0f});
    }
    index += 1.0f;
  }
}

}  // namespace InGamePopups
