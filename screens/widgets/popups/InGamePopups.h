#pragma once
// The popup package's one call: shows a popup with a title, a text, extra
// buttons and a close button, built from the package's popup template, which is
// read from the resources on first use.
#include <memory>
#include <vector>

#include "platform/engine/Statics.h"
#include "screens/widgets/popups/InGamePopupInfo.h"

namespace engine {
class GameObject;
class PrefabAsset;
}  // namespace engine

namespace InGamePopups {

class InGamePopup;

class InGamePopups {
  struct StaticState {
    std::shared_ptr<engine::PrefabAsset> _currentTemplate_value;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr const char* TemplateResource = "InGamePopups/InGamePopupTemplate";
  static constexpr const char* ChineseFontResource = "InGamePopups/ChineseFont";
  static constexpr const char* NullTemplateMessage = "Popup Template is NULL!";

  InGamePopups() = delete;

  // Shows a new popup; with no usable template it logs and shows nothing. The new
  // popup's object, or none.
  static engine::GameObject* ShowPopup(const TitleInfo& title, const ContentInfo& content,
                                       const ButtonInfo& closeButton = {}, const std::vector<ButtonInfo>& buttons = {});
  // Gives the template's labels without a font the default font; with the flag,
  // makes it the current template and adds the package's Chinese fallback font to
  // the font of its first label. A template without an InGamePopup counts as none.
  static void SetPopupTemplate(std::shared_ptr<engine::PrefabAsset> inGamePopup,
                               bool forceAddChineseFallbackFontOfThePackage);
  // The current template, read from the resources while there is none.
  static std::shared_ptr<engine::PrefabAsset> _currentTemplate();

 private:
  static void GiveLabelsTheDefaultFont(engine::GameObject& root);
};

}  // namespace InGamePopups
