/*
 * Builds a fresh template from each GameTable entry and registers it under the entry's kind, then
 * registers the in-game popup resources in the same registry.
 */
#include "app/GameTemplates.h"

#include "app/GameTable.h"
#include "minigames/common/MiniGameTemplate.h"
#include "platform/assets/AssetRegistry.h"
#include "screens/widgets/popups/InGamePopupTemplate.h"

namespace clinic {

void RegisterGameTemplates(engine::AssetRegistry& assets) {
  for (const GameEntry& game : GameTable())
    MiniGames::Common::RegisterMiniGameTemplate(assets, game.type, game.makeTemplate());
  InGamePopups::RegisterInGamePopupResources(assets);
}

}  // namespace clinic
