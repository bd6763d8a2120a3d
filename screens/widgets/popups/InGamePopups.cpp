/*
 * Keeps the current popup template and builds each popup from it. ShowPopup asks _currentTemplate
 * for the template, which loads and prepares it through SetPopupTemplate when there is none yet,
 * then fills a fresh copy and makes it visible. The template lives in the shared statics, so one
 * preparation serves the later popups.
 */
#include "screens/widgets/popups/InGamePopups.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Text.h"
#include "screens/widgets/popups/InGamePopup.h"

namespace InGamePopups {

std::shared_ptr<engine::PrefabAsset> InGamePopups::_currentTemplate() {
  // A failed load leaves the value null, so the next call tries again.
  if (!statics->_currentTemplate_value)
    SetPopupTemplate(engine::World::Current().Get<engine::AssetRegistry>().Find<engine::PrefabAsset>(TemplateResource),
                     true);
  return statics->_currentTemplate_value;
}

void InGamePopups::GiveLabelsTheDefaultFont(engine::GameObject& root) {
  const auto& fonts = root.world().Get<engine::RichTextFonts>();
  for (engine::Text* label : root.GetComponentsInChildren<engine::Text>(true))
    if (label->font.empty()) label->font = fonts.defaultFontAsset->name;
}

void InGamePopups::SetPopupTemplate(std::shared_ptr<engine::PrefabAsset> inGamePopup,
                                    bool forceAddChineseFallbackFontOfThePackage) {
  // A rejected template leaves the current one in place.
  if (!inGamePopup || !inGamePopup->prototype().GetComponent<InGamePopup>()) {
    engine::Debug::LogError(NullTemplateMessage);
    return;
  }
  engine::GameObject& prototype = inGamePopup->prototype();
  GiveLabelsTheDefaultFont(prototype);
  if (!forceAddChineseFallbackFontOfThePackage) return;
  // Set before the font lookup, so a missing Chinese font costs only the fallback and the template
  // is still used.
  statics->_currentTemplate_value = inGamePopup;

  engine::World& world = prototype.world();
  auto chinese = world.Get<engine::AssetRegistry>().Find<engine::FontAsset>(ChineseFontResource);
  engine::Text* first = prototype.GetComponentInChildren<engine::Text>(true);
  if (!chinese || !first) {
    engine::Debug::LogWarning("InGamePopups: no Chinese fallback font or no label in the template; none is added");
    return;
  }
  auto& fonts = world.Get<engine::RichTextFonts>();
  std::shared_ptr<engine::FontAsset> font = fonts.Find(first->font);
  // The font may not be registered under the label's font name; an entry without fallbacks is then
  // added, to give the Chinese font a list to join.
  if (!font) {
    font = std::make_shared<engine::FontAsset>(engine::FontAsset{first->font, {}});
    fonts.Add(font);
  }
  // The check keeps repeated calls from listing the same fallback twice. The list belongs to the
  // shared font, not to this one label.
  if (!font->HasFallback(*chinese)) font->fallbackFontAssetTable.push_back(std::move(chinese));
}

engine::GameObject* InGamePopups::ShowPopup(const TitleInfo& title, const ContentInfo& content,
                                            const ButtonInfo& closeButton, const std::vector<ButtonInfo>& buttons) {
  std::shared_ptr<engine::PrefabAsset> popupTemplate = _currentTemplate();
  if (!popupTemplate) return nullptr;
  engine::GameObject& copy = popupTemplate->Instantiate();
  // Hidden while it is filled, so the popup appears with its texts and buttons in place.
  copy.SetActive(false);
  // Each copy is built afresh from the template, so it takes the default font too.
  GiveLabelsTheDefaultFont(copy);
  if (auto* popup = copy.GetComponent<InGamePopup>()) popup->ShowPopup(title, content, closeButton, buttons);
  copy.SetActive(true);
  return &copy;
}

}  // namespace InGamePopups
