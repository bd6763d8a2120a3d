#pragma once
// What a popup shows: its title, its text and its buttons, each with an optional
// styling of its label.
#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace InGamePopups {

using LabelStyling = std::function<void(engine::Text&)>;

struct TitleInfo {
  std::string Text;
  LabelStyling Styling;
  TitleInfo() = default;
  TitleInfo(std::string text, LabelStyling styling = {}) : Text(std::move(text)), Styling(std::move(styling)) {}
};

struct ContentInfo {
  std::string Text;
  LabelStyling Styling;
  ContentInfo() = default;
  ContentInfo(std::string text, LabelStyling styling = {}) : Text(std::move(text)), Styling(std::move(styling)) {}
};

struct ButtonInfo {
  std::string Text;
  std::function<void()> ClickAction;
  LabelStyling Styling;
  bool notDefault = false;

  // A default value: the close button then reads "OK" and does nothing more than close.
  ButtonInfo() = default;
  ButtonInfo(std::string text, std::function<void()> clickAction = {}, LabelStyling styling = {})
      : Text(std::move(text)), ClickAction(std::move(clickAction)), Styling(std::move(styling)), notDefault(true) {}

  bool IsDefault() const { return !notDefault; }
};

}  // namespace InGamePopups
