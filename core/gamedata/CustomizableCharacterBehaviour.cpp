/*
 * The three update overloads differ only in where the item comes from, the game data manager or
 * the caller, and all end in SetStateForItems.
 */
#include "core/gamedata/CustomizableCharacterBehaviour.h"

#include "core/gamedata/GameDataManager.h"

namespace MiniGameSystem::GameData {

void CustomizableCharacterBehaviour::UpdateCharacterView() {
  UpdateCharacterView(Managers::GameDataManager::HeadSlotType());
}

void CustomizableCharacterBehaviour::UpdateCharacterView(const EnumValue& item) { SetStateForItems(_headItems, item); }

void CustomizableCharacterBehaviour::UpdateCharacterView(CustomizableCharacterData::HeadSlotTypes headItem) {
  SetStateForItems(_headItems, EnumValue(headItem));
}

void CustomizableCharacterBehaviour::SetStateForItems(const std::vector<CharItemsWrapper>& items,
                                                      const EnumValue& target) {
  for (const CharItemsWrapper& wrapper : items) {
    // An empty target hides everything, even a wrapper whose own key is empty.
    const bool show = target.HasValue() && wrapper.ItemKey.ToEnum() == target;
    // Objects that no longer exist are skipped, so the list may outlive parts of the model.
    for (const engine::Weak<engine::GameObject>& object : wrapper.ItemObject)
      if (engine::GameObject* go = object.Get()) go->SetActive(show);
  }
}

}  // namespace MiniGameSystem::GameData
