#include "app/GameTemplates.h"

#include "app/GameTable.h"
#include "minigames/common/MiniGameTemplate.h"

namespace clinic {

void RegisterGameTemplates(engine::AssetRegistry& assets) {
  for (const GameEntry& game : GameTable())
    MiniGames::Common::RegisterMiniGameTemplate(assets, game.type, game.makeTemplate());
}

}  // namespace clinic
