#pragma once
// Sits on a character model inside a mini-game: shows the scene objects of the worn
// (or previewed) item and hides those of every other item.
#include <vector>

#include "core/config/EnumInfo.h"
#include "core/gamedata/CustomizableCharacterData.h"
#include "core/utilities/SerializableEnum.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::GameData {

class CustomizableCharacterBehaviour : public engine::Component {
 public:
  struct CharItemsWrapper {
    MiniGameSystem::Utilities::SerializableEnum ItemKey;
    std::vector<engine::Weak<engine::GameObject>> ItemObject;
  };

  // The item the player wears.
  void UpdateCharacterView();
  // A preview of another item.
  void UpdateCharacterView(const EnumValue& item);
  void UpdateCharacterView(CustomizableCharacterData::HeadSlotTypes headItem);

  // In list order, each wrapper's objects are shown when its key is `target` (same
  // enumeration and value) and hidden otherwise; an object under two wrappers ends as
  // the later one leaves it.
  static void SetStateForItems(const std::vector<CharItemsWrapper>& items, const EnumValue& target);

  std::vector<CharItemsWrapper> _headItems;
};

}  // namespace MiniGameSystem::GameData
